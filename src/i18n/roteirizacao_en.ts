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
    <name>DataGrid</name>
    <message>
        <source>(Todos)</source>
        <translation>(All)</translation>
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
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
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
    <name>TextoUtil</name>
    <message>
        <source>Tipo de campo inválido: %1</source>
        <translation>Invalid field type: %1</translation>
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
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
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
</TS>
