<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AccountingReport</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Could not start printing.</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>AtomicSave</name>
    <message>
        <source>Não foi possível %1 o arquivo &quot;%2&quot;: %3</source>
        <translation>Could not %1 the file &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>criar</source>
        <translation>create</translation>
    </message>
    <message>
        <source>gravar</source>
        <translation>write</translation>
    </message>
    <message>
        <source>nenhum nome livre</source>
        <translation>no free name</translation>
    </message>
</context>
<context>
    <name>Claims</name>
    <message>
        <source>Outra estação está usando os mesmos registros; tente novamente.</source>
        <translation>Another workstation is using the same records; try again.</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message>
        <source>(Todos)</source>
        <translation>(All)</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados ficou sem memória para esta operação. Tente novamente com menos registros ou em outro horário; se persistir, peça ao administrador do banco de dados que verifique a memória do servidor.</source>
        <translation>The database server ran out of memory for this operation. Try again with fewer records or at another time; if it persists, ask the database administrator to check the server&apos;s memory.</translation>
    </message>
    <message>
        <source>O disco do servidor do banco de dados está cheio. Peça ao administrador do banco de dados que libere espaço e tente novamente.</source>
        <translation>The database server&apos;s disk is full. Ask the database administrator to free some space and try again.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados não aceita mais conexões agora. Feche sessões que não estão em uso ou tente novamente em alguns minutos; se persistir, fale com o administrador do banco de dados.</source>
        <translation>The database server accepts no more connections right now. Close sessions that are not in use or try again in a few minutes; if it persists, talk to the database administrator.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados atingiu um limite de recursos. Tente novamente com menos registros ou em outro horário; se persistir, fale com o administrador do banco de dados.</source>
        <translation>The database server reached a resource limit. Try again with fewer records or at another time; if it persists, talk to the database administrator.</translation>
    </message>
    <message>
        <source>Outra sessão está bloqueando os registros e a espera terminou. Tente novamente em instantes.</source>
        <translation>Another session is locking the records and the wait ran out. Try again in a moment.</translation>
    </message>
    <message>
        <source>A operação passou do tempo limite do banco de dados e foi cancelada. Tente novamente com menos registros ou em outro horário.</source>
        <translation>The operation went past the database&apos;s time limit and was cancelled. Try again with fewer records or at another time.</translation>
    </message>
</context>
<context>
    <name>DatabaseRoutines</name>
    <message>
        <source>Nome inválido para tabela ou coluna: &quot;%1&quot;</source>
        <translation>Invalid table or column name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>DatedFileName</name>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportTextFile</name>
    <message>
        <source>criar</source>
        <translation>create</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já foi fechado.</source>
        <translation>The file &quot;%1&quot; has already been closed.</translation>
    </message>
    <message>
        <source>fechar</source>
        <translation>close</translation>
    </message>
    <message>
        <source>gravar</source>
        <translation>write</translation>
    </message>
    <message>
        <source>Não foi possível %1 o arquivo &quot;%2&quot;: %3</source>
        <translation>Could not %1 the file &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>Não foi possível gerar o arquivo de remessa para %1! <byte value="xd"/>Ocorreu o seguinte erro: %2</source>
        <translation>Could not generate the shipment file for %1! <byte value="xd"/>The following error occurred: %2</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generating file %1...</translation>
    </message>
</context>
<context>
    <name>GenericWriters</name>
    <message>
        <source>Pasta de exportação não configurada.</source>
        <translation>Export folder not configured.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generating File %1...</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>customers</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export completed.</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>The file already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>GridFilterBar</name>
    <message>
        <source>Limpar filtro</source>
        <translation>Clear filter</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Resposta inválida do serviço: %1</source>
        <translation>Invalid response from the service: %1</translation>
    </message>
</context>
<context>
    <name>ImportChecks</name>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>The order does not belong to the selected company.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio </source>
        <translation>The order is already linked to load sheet </translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>The order is cancelled or rejected.</translation>
    </message>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehicle not registered.</translation>
    </message>
</context>
<context>
    <name>InitialLoad</name>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>Do you want to generate the initial load of the selected products?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! You must select at least one record. Please check.</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>Do you want to generate the initial load of the selected vehicles?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! You must select at least one vehicle. Please check.</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos clientes?</source>
        <translation>Do you want to generate the initial load of the clients?</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>MonitoringCommands</name>
    <message>
        <source>Pedido %1</source>
        <translation>Order %1</translation>
    </message>
</context>
<context>
    <name>OrderExportRun</name>
    <message>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>Confirm generating the Routing Shipment Files for the selected orders?</translation>
    </message>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>Confirm generating the Shipment Files for the selected orders?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! You must set the &quot;Export File Path&quot; in the Sales Parameters, &quot;Routing&quot; tab. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! You must select at least one order. Please check.</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados pela plataforma de monitoramento, não por arquivo.</source>
        <translation>OPERATION NOT ALLOWED! This company&apos;s orders are sent through the monitoring platform, not by file.</translation>
    </message>
    <message>
        <source>Pedidos já enviados por outra estação: %1.</source>
        <translation>Orders already sent by another workstation: %1.</translation>
    </message>
    <message>
        <source>Nenhum pedido selecionado.</source>
        <translation>No order selected.</translation>
    </message>
</context>
<context>
    <name>OrderLists</name>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load Sheet</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Sales Rep</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Sales Region</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Import Date</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencies</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>Ravex ID</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
</context>
<context>
    <name>PathFindWriters</name>
    <message>
        <source>clientes</source>
        <translation>customers</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>products</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>Files generated successfully!</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>vehicles</translation>
    </message>
</context>
<context>
    <name>RavexOrders</name>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehicle %1 not found.</translation>
    </message>
</context>
<context>
    <name>RavexRoutes</name>
    <message>
        <source>O membro &quot;%1&quot; não é uma lista.</source>
        <translation>The member &quot;%1&quot; is not a list.</translation>
    </message>
</context>
<context>
    <name>RoadnetWriters</name>
    <message>
        <source>pedidos</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>Files generated successfully!</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>customers</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>products</translation>
    </message>
</context>
<context>
    <name>RouteImport</name>
    <message>
        <source>Importando arquivo %1...</source>
        <translation>Importing file %1...</translation>
    </message>
    <message>
        <source>Romaneio %1</source>
        <translation>Load Sheet %1</translation>
    </message>
</context>
<context>
    <name>RoutingFiles</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! You must set the &quot;Export File Path&quot; in the Sales Parameters, &quot;Routing&quot; tab. Please check.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>O arquivo de configurações %1 (ROTEIRIZACAO_CONFIG) não existe.</source>
        <translation>The settings file %1 (ROTEIRIZACAO_CONFIG) does not exist.</translation>
    </message>
    <message>
        <source>O arquivo de configurações %1 guarda uma senha e outros usuários podem lê-lo: restrinja-o ao dono (chmod 600 %1).</source>
        <translation>The settings file %1 holds a password and other users can read it: restrict it to its owner (chmod 600 %1).</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (CEP_HOST) não está configurado.</source>
        <translation>The postal code service address (CEP_HOST) is not configured.</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>No active routes were found in this period!</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Initializing environment variables</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc querying Sefaz</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Connection to eDoc failed</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analyzing response</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Return: </translation>
    </message>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>NFE parameters not configured for the company</translation>
    </message>
</context>
<context>
    <name>TextoUtil</name>
    <message>
        <source>Tipo de campo inválido: %1</source>
        <translation>Invalid field type: %1</translation>
    </message>
</context>
<context>
    <name>TripQueries</name>
    <message>
        <source>Carga %1 não encontrada.</source>
        <translation>Load %1 not found.</translation>
    </message>
</context>
<context>
    <name>VisilogRouteService</name>
    <message>
        <source>O endereço do serviço de rotas Visilog (VISILOG_HOST) não está configurado.</source>
        <translation>The Visilog routes service address (VISILOG_HOST) is not configured.</translation>
    </message>
</context>
<context>
    <name>VisilogSheetWriters</name>
    <message>
        <source>Pasta de exportação não configurada.</source>
        <translation>Export folder not configured.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generating File %1...</translation>
    </message>
    <message>
        <source>Erro ao Salvar o arquivo no caminho %1</source>
        <translation>Error saving the file to path %1</translation>
    </message>
</context>
<context>
    <name>rot::IntegrationConsoleScreen</name>
    <message>
        <source>Console de Integração</source>
        <translation>Integration Console</translation>
    </message>
    <message>
        <source>Log de Integração</source>
        <translation>Integration Log</translation>
    </message>
    <message>
        <source>APIs e Recursos</source>
        <translation>APIs and Resources</translation>
    </message>
    <message>
        <source>Consultas Sefaz não feitas</source>
        <translation>SEFAZ consultations not made</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Precisa de atenção</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>Texto no identificador ou na chave</source>
        <translation>Text in the label or the key</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Reenviar</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Marcar como resolvido</source>
        <translation>Mark as resolved</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Envio</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Incluir API</source>
        <translation>Add API</translation>
    </message>
    <message>
        <source>Alterar API</source>
        <translation>Change API</translation>
    </message>
    <message>
        <source>Excluir API</source>
        <translation>Remove API</translation>
    </message>
    <message>
        <source>Testar conexão</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Incluir recurso</source>
        <translation>Add resource</translation>
    </message>
    <message>
        <source>Alterar recurso</source>
        <translation>Change resource</translation>
    </message>
    <message>
        <source>Excluir recurso</source>
        <translation>Remove resource</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Última chamada</source>
        <translation>Last call</translation>
    </message>
    <message>
        <source>Consultar novamente</source>
        <translation>Consult again</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Consulta não feita em</source>
        <translation>Consultation not made on</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Escolha os registros a reenviar.</source>
        <translation>Choose the rows to retry.</translation>
    </message>
    <message>
        <source>Escolha os registros a marcar como resolvidos.</source>
        <translation>Choose the rows to mark as resolved.</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>%1 de %2 registro(s) marcado(s) como resolvido(s).</source>
        <translation>%1 of %2 row(s) marked as resolved.</translation>
    </message>
    <message>
        <source>informada</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Excluir a API %1 e seus recursos?</source>
        <translation>Remove API %1 and its resources?</translation>
    </message>
    <message>
        <source>Excluir o recurso %1?</source>
        <translation>Remove resource %1?</translation>
    </message>
    <message>
        <source>(mantida)</source>
        <translation>(kept)</translation>
    </message>
    <message>
        <source>Nova senha</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Escolha a API a testar.</source>
        <translation>Choose the API to test.</translation>
    </message>
    <message>
        <source>A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento.</source>
        <translation>API %1 is not in the Sales Parameters, Monitoring System tab.</translation>
    </message>
    <message>
        <source>Escolha os pedidos a consultar.</source>
        <translation>Choose the orders to consult.</translation>
    </message>
</context>
<context>
    <name>rot::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message Shown ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical Message ******</translation>
    </message>
</context>
<context>
    <name>rot::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoPathFindRotas</name>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Pathfind Import Inconsistencies</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoRoadnetRotas</name>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Roadnet Import Inconsistencies</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoRotas</name>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoVisilogRotas</name>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Visilog Route Import</translation>
    </message>
    <message>
        <source>&amp;Exportar</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>rot::TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Trip Monitoring Integration</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Send Load</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Process Return</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancel Routes</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Send Orders</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Console de Integração</source>
        <translation>Integration Console</translation>
    </message>
</context>
<context>
    <name>rot::TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <source>Integração Roteirização</source>
        <translation>Routing Integration</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Carga Inicial</source>
        <translation>Initial Load</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localizar Pedidos</source>
        <translation>Find Orders</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Gerar Arquivo Exportação</source>
        <translation>Generate Export File</translation>
    </message>
    <message>
        <source>&amp;Processar Retorno</source>
        <translation>&amp;Process Return</translation>
    </message>
    <message>
        <source>Processar Arquivo de Retorno</source>
        <translation>Process Return File</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Gerar arquivo de Conferência no Excel</source>
        <translation>Generate a checking file in Excel</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Inconsistentes</source>
        <translation>Inconsistent</translation>
    </message>
    <message>
        <source>Enviados</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>View File</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>View Return File</translation>
    </message>
    <message>
        <source>Roteirizados</source>
        <translation>Routed</translation>
    </message>
    <message>
        <source>Gerar Carga</source>
        <translation>Generate Load</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Clientes com Fatramento entre</source>
        <translation>Customers invoiced between</translation>
    </message>
    <message>
        <source>e</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Order Integration with Routing Software</translation>
    </message>
    <message>
        <source>Integração Pedidos - Visilog</source>
        <translation>Order Integration - Visilog</translation>
    </message>
    <message>
        <source>Integração Pedidos Pathfind</source>
        <translation>Pathfind Order Integration</translation>
    </message>
    <message>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Ravex 2.0 Order Integration</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Integração Pedidos Roadnet</source>
        <translation>Roadnet Order Integration</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Deselecting records...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Selecting records...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Inverting the record selection...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão</source>
        <translation>WARNING! There is no visible inconsistent data to print</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>View Details</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Delete Route</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>Do you want to confirm the return process?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>Warning! Select the company you want to import for.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>Do you want to undo the route imported by the system?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>Undoing a Ravex route is not allowed.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>The route cannot be undone, check the reason in the inconsistencies field.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Route undo completed.</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1</source>
        <translation>File saved to %1</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Os pedidos listados são de outra empresa. Localize os pedidos da empresa escolhida.</source>
        <translation>OPERATION NOT ALLOWED! The orders listed belong to another company. Search the orders of the chosen company.</translation>
    </message>
    <message>
        <source>Período inválido: a data inicial é posterior à data final.</source>
        <translation>Invalid period: the start date is after the end date.</translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Console de Integração</source>
        <translation>Integration Console</translation>
    </message>
    <message>
        <source>1 integração pendente</source>
        <translation>1 integration pending</translation>
    </message>
    <message>
        <source>%1 integrações pendentes</source>
        <translation>%1 integrations pending</translation>
    </message>
</context>
<context>
    <name>rot::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>rot::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source> a </source>
        <comment>entre as datas do período</comment>
        <translation> to </translation>
    </message>
</context>
<context>
    <name>rot::TF_RoteirizadosDetalhes</name>
    <message>
        <source>Pedidos Detalhes</source>
        <translation>Order Details</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Return: </translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load Sheet</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>Ravex ID</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Departure Date</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Departure Time</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Sequence</translation>
    </message>
</context>
<context>
    <name>rot::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::ApiAccounts</name>
    <message>
        <source>Informe o nome da API.</source>
        <translation>Enter the API&apos;s name.</translation>
    </message>
    <message>
        <source>A API %1 não existe mais.</source>
        <translation>API %1 no longer exists.</translation>
    </message>
    <message>
        <source>A API %1 tem registros no log de integração e não pode ser excluída.</source>
        <translation>API %1 has rows in the integration log and cannot be removed.</translation>
    </message>
    <message>
        <source>O endereço do recurso deve ser uma URL http ou https válida: %1</source>
        <translation>The resource&apos;s address must be a valid http or https URL: %1</translation>
    </message>
    <message>
        <source>Informe o nome do recurso.</source>
        <translation>Enter the resource&apos;s name.</translation>
    </message>
    <message>
        <source>A API %1 já tem o recurso &quot;%2&quot;.</source>
        <translation>API %1 already has the resource &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O recurso %1 não existe mais.</source>
        <translation>Resource %1 no longer exists.</translation>
    </message>
    <message>
        <source>O recurso %1 tem registros no log de integração e não pode ser excluído.</source>
        <translation>Resource %1 has rows in the integration log and cannot be removed.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::LogBook</name>
    <message>
        <source>Informe o motivo da resolução.</source>
        <translation>Enter the reason for resolving.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::LogRetry</name>
    <message>
        <source>Reenviando...</source>
        <translation>Retrying...</translation>
    </message>
    <message>
        <source>Reenviando o registro %1...</source>
        <translation>Retrying row %1...</translation>
    </message>
    <message>
        <source>%1 de %2 registro(s) reenviado(s) com sucesso.</source>
        <translation>%1 of %2 row(s) retried successfully.</translation>
    </message>
    <message>
        <source>O registro %1 está sendo reenviado por outra estação.</source>
        <translation>Row %1 is being retried by another workstation.</translation>
    </message>
    <message>
        <source>O registro %1 não existe no log de integração.</source>
        <translation>Row %1 is not in the integration log.</translation>
    </message>
    <message>
        <source>O registro %1 já está resolvido.</source>
        <translation>Row %1 is already resolved.</translation>
    </message>
    <message>
        <source>Reenviando o registro %1: %2 %3</source>
        <translation>Retrying row %1: %2 %3</translation>
    </message>
    <message>
        <source>O registro %1 não diz que comando o gravou; não pode ser reenviado.</source>
        <translation>Row %1 does not say which command wrote it; it cannot be retried.</translation>
    </message>
    <message>
        <source>A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento; o registro não pode ser reenviado.</source>
        <translation>API %1 is not in the Sales Parameters, Monitoring System tab; the row cannot be retried.</translation>
    </message>
    <message>
        <source>O reenvio não foi concluído.</source>
        <translation>The retry did not finish.</translation>
    </message>
    <message>
        <source>O pedido %1 não foi integrado.</source>
        <translation>Order %1 was not integrated.</translation>
    </message>
    <message>
        <source>O comando &quot;%1&quot; do registro %2 não pode ser reenviado.</source>
        <translation>Command &quot;%1&quot; of row %2 cannot be retried.</translation>
    </message>
    <message>
        <source>O registro %1 não diz de que é o comando; não pode ser reenviado.</source>
        <translation>Row %1 does not say what its command was about; it cannot be retried.</translation>
    </message>
    <message>
        <source>O pedido %1 não existe mais na empresa %2.</source>
        <translation>Order %1 no longer exists in company %2.</translation>
    </message>
    <message>
        <source>O veículo %1 não existe mais.</source>
        <translation>Vehicle %1 no longer exists.</translation>
    </message>
    <message>
        <source>A carga %1 não existe mais na empresa %2.</source>
        <translation>Load %1 no longer exists in company %2.</translation>
    </message>
    <message>
        <source>%1 registro(s) resolvido(s).</source>
        <translation>%1 row(s) resolved.</translation>
    </message>
    <message>
        <source>Não reenviado: o mesmo envio falhou agora no registro %1.</source>
        <translation>Not retried: the same send just failed in row %1.</translation>
    </message>
    <message>
        <source>O pedido %1 já está integrado; o registro %2 foi encerrado.</source>
        <translation>Order %1 is already integrated; row %2 was closed.</translation>
    </message>
    <message>
        <source>enviada</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>liberada</source>
        <translation>released</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>A viagem da carga %1 já está %2; o registro %3 foi encerrado.</source>
        <translation>The trip of load %1 is already %2; row %3 was closed.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::MonitoringClient</name>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Warning, API for communication with the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>Warning, trip not released!</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Warning, default PGR code for communication with the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>Warning, trip scheduled, use the Resolve option!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Warning, trip cancelled</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Warning, trip not sent, use the Send button</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Trip Released</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Warning, trip cancelled</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Trip being released, use the Resolve option</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>Warning, trip sent!</translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Warning, login resource not configured in the Integration Console</translation>
    </message>
    <message>
        <source>Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.</source>
        <translation>Warning, resource %1 not configured in API %2, check the Integration console.</translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui id de monitoramento informado </source>
        <translation>Warning, order %1 has no monitoring id set </translation>
    </message>
    <message>
        <source>Atenção, pedido  não possui poi de monitoramento informado </source>
        <translation>Warning, order  has no monitoring POI set </translation>
    </message>
    <message>
        <source>Erro ao executar %1</source>
        <translation>Error executing %1</translation>
    </message>
    <message>
        <source>Atenção! Falha em %1 - %2 não informado, a chamada não foi feita, verifique no console de integração</source>
        <translation>Attention! Failure in %1 - %2 not given, the call was not made, check the integration console</translation>
    </message>
    <message>
        <source>Conexão recusada por %1 (HTTP %2): %3</source>
        <translation>Connection refused by %1 (HTTP %2): %3</translation>
    </message>
    <message>
        <source>Conexão estabelecida com %1 (HTTP %2).</source>
        <translation>Connected to %1 (HTTP %2).</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::PathFindTrips</name>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Trip Monitoring Integration..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Sending Order Loading</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Order Loading confirmed</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Sending Trip Release</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Trip Release sent, use the Resolve button to check whether the monitoring system released the Trip</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Querying Trip Release</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Trip Release process pending in Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Trip Release process completed</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelling Trip Release</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Trip Release cancelled</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>Attention! Order Loading Confirmation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>Attention! Trip Release failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>Attention! Trip Release cancellation failed - %1</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::PlatformConnection</name>
    <message>
        <source>Token não recebido.</source>
        <translation>Token not received.</translation>
    </message>
    <message>
        <source>A resposta da plataforma não é um objeto JSON.</source>
        <translation>The platform response is not a JSON object.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexOrders</name>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Order %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Order integrated successfully...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Sending Customer Type...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Customer Type sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Sending Reference Point...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Reference Point sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Sending Order</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Carrier not found</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Sending Vehicle Type...</translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Vehicle Type sent successfully...</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Looking up Carrier...</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Carrier update sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Sending Vehicle</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehicle sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Reference Group - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Reference Point - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Produto: %1</source>
        <translation>Sending Product: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Product - %1, check the integration console</translation>
    </message>
    <message>
        <source>Produto: %1 enviado com sucesso!</source>
        <translation>Product: %1 sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>Warning! Failed to send the Order - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Item: %1</source>
        <translation>Sending Item: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Order Items - %1, check the integration console</translation>
    </message>
    <message>
        <source>Itens do Pedido: %1 enviado com sucesso...</source>
        <translation>Order Items: %1 sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Vehicle Type - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>Warning! Carrier lookup failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>Warning! Failed to send the Vehicle - %1, check the integration console</translation>
    </message>
    <message>
        <source>O pedido %1 está sendo enviado por outra estação.</source>
        <translation>Order %1 is being sent by another workstation.</translation>
    </message>
    <message>
        <source>O veículo %1 está sendo enviado por outra estação.</source>
        <translation>Vehicle %1 is being sent by another workstation.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexRoutes</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Looking up Routes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data e hora válida</source>
        <translation>&apos;%1&apos; is not a valid date and time</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>No Routing Available...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Routes Found</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Starting Routing</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>Warning! Vehicle not registered, check the integration console</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Looking up Route Items...</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>Order does not belong to the current company</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>Order is already linked to a load sheet</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Order cancelled</translation>
    </message>
    <message>
        <source>Roteirização id: %1 concluída...</source>
        <translation>Routing id: %1 completed...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração</source>
        <translation>Warning! Route update failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>Warning! Route items update failed - %1, check the integration console</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexTrips</name>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Trip already integrated with Ravex</translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Sending Delivery</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>Delivery already integrated with Ravex</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Sending Invoices</translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Checking Pending Items of Integrated Invoice</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Invoices completed</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Locating Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Billed Trip not found</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Billed Trip found</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Sending Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Billed Trip sent successfully</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Delivery not found</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Delivery found</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Delivery sent successfully</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Invoice sent successfully</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Sending Invoice Items</translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Invoice Items sent successfully...</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelling Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Billed Trip cancelled successfully</translation>
    </message>
    <message>
        <source>Localizando Entrega: %1</source>
        <translation>Locating Delivery: %1</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1 já está integrado com Ravex</source>
        <translation>Delivery of order %1 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1</source>
        <translation>Delivery of order: %1</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex</source>
        <translation>Invoice document %1 series %2 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1</source>
        <translation>Invoice Item: %1</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1 já está integrado com Ravex</source>
        <translation>Invoice item %1 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>Attention! Locating Billed Trip failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Sending Billed Trip failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verique no console de integração</source>
        <translation>Attention! Locating Delivery failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>Attention! Sending Delivery failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Nota Fiscal - %1, verique no console de integração</source>
        <translation>Attention! Sending Invoice failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>Attention! Sending Invoice Items failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Billed Trip cancellation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2</source>
        <translation>Invoice Document: %1 Series: %2</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::TrafegusTrips</name>
    <message>
        <source>Romaneio %1 sem pedidos ou sem veículo na empresa %2.</source>
        <translation>Load %1 has no orders or no vehicle in company %2.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Looking up vehicle</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehicle not found, starting the vehicle&apos;s inclusion</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehicle found, starting the vehicle&apos;s update</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>Vehicle sent successfully!</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Looking up driver</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Driver not found, starting the driver&apos;s inclusion</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>Driver sent successfully!</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Looking up Assistant</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Assistant not found, starting the assistant&apos;s inclusion</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Assistant found, starting the assistant&apos;s update</translation>
    </message>
    <message>
        <source>Atualizando judante</source>
        <translation>Updating assistant</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Sending Trip</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>Trip sent successfully!</translation>
    </message>
    <message>
        <source>Efetivando Viagem...</source>
        <translation>Making Trip effective...</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucasso!</source>
        <translation>Trip made effective successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>Attention! Vehicle look-up failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1</source>
        <translation>Warning! Failed to send the Vehicle - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>Attention! Driver look-up failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>Attention! Sending the Driver failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>Attention! Assistant look-up failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Ajudante - %1</source>
        <translation>Attention! Assistant update failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1, verique no console de integração</source>
        <translation>Attention! Sending the Trip failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1, verique no console de integração</source>
        <translation>Attention! Making the trip effective failed - %1, check the integration console</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::TripOperations</name>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelling Route...</translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelling Orders...</translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Routing cancelled successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração</source>
        <translation>Attention! Routing cancellation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>A carga %1 está sendo enviada por outra estação.</source>
        <translation>Load %1 is being sent by another workstation.</translation>
    </message>
    <message>
        <source>A operação &quot;%1&quot; não existe nesta plataforma de monitoramento: nada foi enviado.</source>
        <translation>The &quot;%1&quot; operation does not exist on this monitoring platform: nothing was sent.</translation>
    </message>
</context>
<context>
    <name>rot::net</name>
    <message>
        <source>Membro &quot;%1&quot; não encontrado no objeto JSON.</source>
        <translation>Member &quot;%1&quot; not found in the JSON object.</translation>
    </message>
    <message>
        <source>O membro &quot;%1&quot; não é um número: %2</source>
        <translation>The member &quot;%1&quot; is not a number: %2</translation>
    </message>
    <message>
        <source>JSON com mais de %1 níveis.</source>
        <translation>JSON nested more than %1 levels.</translation>
    </message>
</context>
<context>
    <name>rot::net::HttpClient</name>
    <message>
        <source>Tempo esgotado aguardando a resposta de %1 (%2 ms).</source>
        <translation>Timed out waiting for the response from %1 (%2 ms).</translation>
    </message>
    <message>
        <source>Falha na comunicação com %1: %2</source>
        <translation>Communication with %1 failed: %2</translation>
    </message>
    <message>
        <source>O serviço %1 respondeu %2 %3.</source>
        <translation>The service %1 answered %2 %3.</translation>
    </message>
    <message>
        <source>a resposta de %1 passa de %2 bytes.</source>
        <translation>the response from %1 exceeds %2 bytes.</translation>
    </message>
</context>
<context>
    <name>rot::net::SoapClient</name>
    <message>
        <source>O serviço %1 respondeu %2 %3.</source>
        <translation>The service %1 answered %2 %3.</translation>
    </message>
    <message>
        <source>XML com mais de %1 níveis.</source>
        <translation>XML nested more than %1 levels.</translation>
    </message>
    <message>
        <source>Documento XML com declaração de tipo recusado.</source>
        <translation>XML document with a document type declaration refused.</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>empty document</translation>
    </message>
    <message>
        <source>envelope SOAP sem corpo.</source>
        <translation>SOAP envelope without a body.</translation>
    </message>
</context>
<context>
    <name>rot::registration::SefazClientCheck</name>
    <message>
        <source>Consultando o Pedido... </source>
        <translation>Checking Order... </translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***ERROR QUERYING SEFAZ***</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>ENABLED</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Consulta Automática Sefaz</source>
        <translation>Automatic SEFAZ check</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOCKED</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXEMPT</translation>
    </message>
    <message>
        <source>UF sem Webservice</source>
        <translation>State without Webservice</translation>
    </message>
    <message>
        <source>Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.</source>
        <translation>The SEFAZ check could not be made at dispatch because of Internet connection problems.</translation>
    </message>
    <message>
        <source>NAO CONSULTADO</source>
        <translation>NOT CHECKED</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limit to at most</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_ConsultaClienteSefazMultiSelecao</name>
    <message>
        <source>Consulta Cliente Sefaz</source>
        <translation>Sefaz Customer Check</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Situação Sefaz</source>
        <translation>Sefaz Status</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Registration check</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proceed</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validating postal code...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Choose the address and click &quot;Confirm&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problem communicating with the postal code web service. Check your Internet connection and try again.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>Do you want to make a new query?</translation>
    </message>
</context>
<context>
    <name>rot::returns</name>
    <message>
        <source>A resposta do serviço de rotas não é uma lista de rotas.</source>
        <translation>The routes service response is not a list of routes.</translation>
    </message>
    <message>
        <source>A resposta do serviço de rotas traz uma rota que não é um objeto.</source>
        <translation>The routes service response contains a route that is not an object.</translation>
    </message>
    <message>
        <source>ROT_LISTPED da rota %1 não é uma lista.</source>
        <translation>ROT_LISTPED of route %1 is not a list.</translation>
    </message>
</context>
<context>
    <name>rot::returns::ReturnFileReader</name>
    <message>
        <source>O arquivo %1 não é um arquivo comum.</source>
        <translation>The file %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O arquivo de retorno está vazio.</source>
        <translation>The return file is empty.</translation>
    </message>
    <message>
        <source>O arquivo %1 é maior que o limite de %2 MB.</source>
        <translation>The file %1 is larger than the limit of %2 MB.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
</context>
<context>
    <name>rot::returns::RouteFileImporter</name>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>Could not import the file. The following error occurred: </translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!</source>
        <translation>Could not import the file!</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Warning, all orders must have the same idRoute.</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>The listed orders were not imported, the data has one or more inconsistencies! Please check.</translation>
    </message>
    <message>
        <source>Lendo arquivo %1...</source>
        <translation>Reading file %1...</translation>
    </message>
    <message>
        <source>Operação interrompida.</source>
        <translation>Operation aborted.</translation>
    </message>
</context>
<context>
    <name>rot::returns::TollExpense</name>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>The Trip Category has not been set in the Sales Parameters.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>There is no supplier linked to the company.</translation>
    </message>
</context>
<context>
    <name>rot::returns::VisilogImporter</name>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>Could not import the file. The following error occurred: </translation>
    </message>
    <message>
        <source>Importando rotas...</source>
        <translation>Importing routes...</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>The listed orders were not imported, the data has one or more inconsistencies! Please check.</translation>
    </message>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>License plate not registered for route: </translation>
    </message>
    <message>
        <source>Operação interrompida.</source>
        <translation>Operation aborted.</translation>
    </message>
</context>
<context>
    <name>rot::routing::PathFindReturnParser</name>
    <message>
        <source>O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>The selected file is not valid. Header length is not 90</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>The selected file is not a return file. Header does not start with HEADER</translation>
    </message>
</context>
<context>
    <name>rot::routing::RoadnetReturnParser</name>
    <message>
        <source>são esperados oito campos terminados por &apos;;&apos;.</source>
        <translation>eight fields ending in &apos;;&apos; are expected.</translation>
    </message>
</context>
</TS>
