<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AccountingReport</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No se pudo iniciar la impresión.</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>AtomicSave</name>
    <message>
        <source>Não foi possível %1 o arquivo &quot;%2&quot;: %3</source>
        <translation>No se pudo %1 el archivo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>criar</source>
        <translation>crear</translation>
    </message>
    <message>
        <source>gravar</source>
        <translation>grabar</translation>
    </message>
    <message>
        <source>nenhum nome livre</source>
        <translation>ningún nombre libre</translation>
    </message>
</context>
<context>
    <name>Claims</name>
    <message>
        <source>Outra estação está usando os mesmos registros; tente novamente.</source>
        <translation>Otra estación está usando los mismos registros; inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message>
        <source>(Todos)</source>
        <translation>(Todos)</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados ficou sem memória para esta operação. Tente novamente com menos registros ou em outro horário; se persistir, peça ao administrador do banco de dados que verifique a memória do servidor.</source>
        <translation>El servidor de la base de datos se quedó sin memoria para esta operación. Intente de nuevo con menos registros o en otro horario; si persiste, pida al administrador de la base de datos que verifique la memoria del servidor.</translation>
    </message>
    <message>
        <source>O disco do servidor do banco de dados está cheio. Peça ao administrador do banco de dados que libere espaço e tente novamente.</source>
        <translation>El disco del servidor de la base de datos está lleno. Pida al administrador de la base de datos que libere espacio e intente de nuevo.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados não aceita mais conexões agora. Feche sessões que não estão em uso ou tente novamente em alguns minutos; se persistir, fale com o administrador do banco de dados.</source>
        <translation>El servidor de la base de datos no acepta más conexiones ahora. Cierre las sesiones que no estén en uso o intente de nuevo en unos minutos; si persiste, hable con el administrador de la base de datos.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados atingiu um limite de recursos. Tente novamente com menos registros ou em outro horário; se persistir, fale com o administrador do banco de dados.</source>
        <translation>El servidor de la base de datos alcanzó un límite de recursos. Intente de nuevo con menos registros o en otro horario; si persiste, hable con el administrador de la base de datos.</translation>
    </message>
    <message>
        <source>Outra sessão está bloqueando os registros e a espera terminou. Tente novamente em instantes.</source>
        <translation>Otra sesión está bloqueando los registros y la espera terminó. Intente de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>A operação passou do tempo limite do banco de dados e foi cancelada. Tente novamente com menos registros ou em outro horário.</source>
        <translation>La operación superó el tiempo límite de la base de datos y fue cancelada. Intente de nuevo con menos registros o en otro horario.</translation>
    </message>
</context>
<context>
    <name>DatabaseRoutines</name>
    <message>
        <source>Nome inválido para tabela ou coluna: &quot;%1&quot;</source>
        <translation>Nombre no válido para tabla o columna: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato no válido!</translation>
    </message>
</context>
<context>
    <name>DatedFileName</name>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportTextFile</name>
    <message>
        <source>criar</source>
        <translation>crear</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já foi fechado.</source>
        <translation>El archivo &quot;%1&quot; ya fue cerrado.</translation>
    </message>
    <message>
        <source>fechar</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>gravar</source>
        <translation>grabar</translation>
    </message>
    <message>
        <source>Não foi possível %1 o arquivo &quot;%2&quot;: %3</source>
        <translation>No se pudo %1 el archivo &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>Não foi possível gerar o arquivo de remessa para %1! <byte value="xd"/>Ocorreu o seguinte erro: %2</source>
        <translation>¡No se pudo generar el archivo de envío para %1! <byte value="xd"/>Se produjo el siguiente error: %2</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generando archivo %1...</translation>
    </message>
</context>
<context>
    <name>GenericWriters</name>
    <message>
        <source>Pasta de exportação não configurada.</source>
        <translation>Carpeta de exportación no configurada.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generando Archivo %1...</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>pedidos</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>clientes</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no admitida!</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla finalizada.</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>GridFilterBar</name>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpiar filtro</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Resposta inválida do serviço: %1</source>
        <translation>Respuesta no válida del servicio: %1</translation>
    </message>
</context>
<context>
    <name>ImportChecks</name>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>El pedido no es de la empresa seleccionada.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio </source>
        <translation>El pedido ya está vinculado a la hoja de carga </translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>El pedido está cancelado o rechazado.</translation>
    </message>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehículo no registrado.</translation>
    </message>
</context>
<context>
    <name>InitialLoad</name>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los productos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un registro. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un vehículo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos clientes?</source>
        <translation>¿Desea generar la carga inicial de los clientes?</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>MonitoringCommands</name>
    <message>
        <source>Pedido %1</source>
        <translation>Pedido %1</translation>
    </message>
</context>
<context>
    <name>OrderExportRun</name>
    <message>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los Archivos de Ruteo de Envío para los pedidos seleccionados?</translation>
    </message>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los Archivos de Envío para los pedidos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario configurar la &quot;Ruta Archivo Exportación&quot; en los Parámetros de Venta, pestaña &quot;Ruteo&quot;. Por favor, verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un pedido. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados pela plataforma de monitoramento, não por arquivo.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Los pedidos de esta empresa se envían por la plataforma de monitoreo, no por archivo.</translation>
    </message>
    <message>
        <source>Pedidos já enviados por outra estação: %1.</source>
        <translation>Pedidos ya enviados por otra estación: %1.</translation>
    </message>
    <message>
        <source>Nenhum pedido selecionado.</source>
        <translation>Ningún pedido seleccionado.</translation>
    </message>
</context>
<context>
    <name>OrderLists</name>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Hoja de Carga</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Bultos</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Región de Venta</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Fecha de Importación</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencias</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Cód. Postal</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>ID Ravex</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
</context>
<context>
    <name>PathFindWriters</name>
    <message>
        <source>clientes</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>productos</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>pedidos</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>¡Archivos generados con éxito!</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>vehículos</translation>
    </message>
</context>
<context>
    <name>RavexOrders</name>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehículo %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>RavexRoutes</name>
    <message>
        <source>O membro &quot;%1&quot; não é uma lista.</source>
        <translation>El miembro &quot;%1&quot; no es una lista.</translation>
    </message>
</context>
<context>
    <name>RoadnetWriters</name>
    <message>
        <source>pedidos</source>
        <translation>pedidos</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>¡Archivos generados con éxito!</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>productos</translation>
    </message>
</context>
<context>
    <name>RouteImport</name>
    <message>
        <source>Importando arquivo %1...</source>
        <translation>Importando archivo %1...</translation>
    </message>
    <message>
        <source>Romaneio %1</source>
        <translation>Hoja de Carga %1</translation>
    </message>
</context>
<context>
    <name>RoutingFiles</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario configurar la &quot;Ruta Archivo Exportación&quot; en los Parámetros de Venta, pestaña &quot;Ruteo&quot;. Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>O arquivo de configurações %1 (ROTEIRIZACAO_CONFIG) não existe.</source>
        <translation>El archivo de configuración %1 (ROTEIRIZACAO_CONFIG) no existe.</translation>
    </message>
    <message>
        <source>O arquivo de configurações %1 guarda uma senha e outros usuários podem lê-lo: restrinja-o ao dono (chmod 600 %1).</source>
        <translation>El archivo de configuración %1 guarda una contraseña y otros usuarios pueden leerlo: restrínjalo a su dueño (chmod 600 %1).</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (CEP_HOST) não está configurado.</source>
        <translation>La dirección del servicio de código postal (CEP_HOST) no está configurada.</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>¡No se encontraron rutas activas en este período!</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Inicializando variables de entorno</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc consultando Sefaz</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Falló la conexión con eDoc</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analizando respuesta</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Retorno: </translation>
    </message>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>Parámetros NFE no configurados para la empresa</translation>
    </message>
</context>
<context>
    <name>TextoUtil</name>
    <message>
        <source>Tipo de campo inválido: %1</source>
        <translation>Tipo de campo no válido: %1</translation>
    </message>
</context>
<context>
    <name>TripQueries</name>
    <message>
        <source>Carga %1 não encontrada.</source>
        <translation>Carga %1 no encontrada.</translation>
    </message>
</context>
<context>
    <name>VisilogRouteService</name>
    <message>
        <source>O endereço do serviço de rotas Visilog (VISILOG_HOST) não está configurado.</source>
        <translation>La dirección del servicio de rutas Visilog (VISILOG_HOST) no está configurada.</translation>
    </message>
</context>
<context>
    <name>VisilogSheetWriters</name>
    <message>
        <source>Pasta de exportação não configurada.</source>
        <translation>Carpeta de exportación no configurada.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generando Archivo %1...</translation>
    </message>
    <message>
        <source>Erro ao Salvar o arquivo no caminho %1</source>
        <translation>Error al guardar el archivo en la ruta %1</translation>
    </message>
</context>
<context>
    <name>rot::IntegrationConsoleScreen</name>
    <message>
        <source>Console de Integração</source>
        <translation>Consola de Integración</translation>
    </message>
    <message>
        <source>Log de Integração</source>
        <translation>Registro de Integración</translation>
    </message>
    <message>
        <source>APIs e Recursos</source>
        <translation>APIs y Recursos</translation>
    </message>
    <message>
        <source>Consultas Sefaz não feitas</source>
        <translation>Consultas Sefaz no realizadas</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Precisa de atenção</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Texto no identificador ou na chave</source>
        <translation>Texto en el identificador o en la clave</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Reenviar</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Marcar como resolvido</source>
        <translation>Marcar como resuelto</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Envio</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Incluir API</source>
        <translation>Agregar API</translation>
    </message>
    <message>
        <source>Alterar API</source>
        <translation>Modificar API</translation>
    </message>
    <message>
        <source>Excluir API</source>
        <translation>Eliminar API</translation>
    </message>
    <message>
        <source>Testar conexão</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Incluir recurso</source>
        <translation>Agregar recurso</translation>
    </message>
    <message>
        <source>Alterar recurso</source>
        <translation>Modificar recurso</translation>
    </message>
    <message>
        <source>Excluir recurso</source>
        <translation>Eliminar recurso</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Última chamada</source>
        <translation>Última llamada</translation>
    </message>
    <message>
        <source>Consultar novamente</source>
        <translation>Consultar nuevamente</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Consulta não feita em</source>
        <translation>Consulta no realizada el</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Escolha os registros a reenviar.</source>
        <translation>Elija los registros a reenviar.</translation>
    </message>
    <message>
        <source>Escolha os registros a marcar como resolvidos.</source>
        <translation>Elija los registros a marcar como resueltos.</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>%1 de %2 registro(s) marcado(s) como resolvido(s).</source>
        <translation>%1 de %2 registro(s) marcado(s) como resuelto(s).</translation>
    </message>
    <message>
        <source>informada</source>
        <translation>informada</translation>
    </message>
    <message>
        <source>Excluir a API %1 e seus recursos?</source>
        <translation>¿Eliminar la API %1 y sus recursos?</translation>
    </message>
    <message>
        <source>Excluir o recurso %1?</source>
        <translation>¿Eliminar el recurso %1?</translation>
    </message>
    <message>
        <source>(mantida)</source>
        <translation>(se mantiene)</translation>
    </message>
    <message>
        <source>Nova senha</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Escolha a API a testar.</source>
        <translation>Elija la API a probar.</translation>
    </message>
    <message>
        <source>A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento.</source>
        <translation>La API %1 no está en los Parámetros Comerciales, pestaña Sistema de Monitoreo.</translation>
    </message>
    <message>
        <source>Escolha os pedidos a consultar.</source>
        <translation>Elija los pedidos a consultar.</translation>
    </message>
</context>
<context>
    <name>rot::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados.</source>
        <translation>Sin conexión con la base de datos.</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje Mostrado ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje Técnico ******</translation>
    </message>
</context>
<context>
    <name>rot::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoPathFindRotas</name>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Importación Pathfind Inconsistencias</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoRoadnetRotas</name>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Importación Roadnet Inconsistencias</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoRotas</name>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>rot::TF_ImportacaoVisilogRotas</name>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Importación de Rutas Visilog</translation>
    </message>
    <message>
        <source>&amp;Exportar</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>rot::TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Integración de Monitoreo de Viajes</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Enviar Carga</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Procesar Retorno</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancelar Rutas</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Enviar Pedidos</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Romaneio:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Console de Integração</source>
        <translation>Consola de Integración</translation>
    </message>
</context>
<context>
    <name>rot::TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <source>Integração Roteirização</source>
        <translation>Integración de Ruteo</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Carga Inicial</source>
        <translation>Carga Inicial</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localizar Pedidos</source>
        <translation>Buscar Pedidos</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Gerar Arquivo Exportação</source>
        <translation>Generar Archivo de Exportación</translation>
    </message>
    <message>
        <source>&amp;Processar Retorno</source>
        <translation>&amp;Procesar Retorno</translation>
    </message>
    <message>
        <source>Processar Arquivo de Retorno</source>
        <translation>Procesar Archivo de Retorno</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Gerar arquivo de Conferência no Excel</source>
        <translation>Generar archivo de verificación en Excel</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Inconsistentes</source>
        <translation>Inconsistentes</translation>
    </message>
    <message>
        <source>Enviados</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>Ver Archivo</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>Ver Archivo de Retorno</translation>
    </message>
    <message>
        <source>Roteirizados</source>
        <translation>Ruteados</translation>
    </message>
    <message>
        <source>Gerar Carga</source>
        <translation>Generar Carga</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Clientes com Fatramento entre</source>
        <translation>Clientes con facturación entre</translation>
    </message>
    <message>
        <source>e</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Integración de Pedidos con Ruteador</translation>
    </message>
    <message>
        <source>Integração Pedidos - Visilog</source>
        <translation>Integración de Pedidos - Visilog</translation>
    </message>
    <message>
        <source>Integração Pedidos Pathfind</source>
        <translation>Integración de Pedidos Pathfind</translation>
    </message>
    <message>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Integración de Pedidos Ravex 2.0</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Integração Pedidos Roadnet</source>
        <translation>Integración de Pedidos Roadnet</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Desmarcando registros...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Seleccionando registros...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Invirtiendo la selección de registros...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>Se produjo el siguiente error: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão</source>
        <translation>¡ATENCIÓN! No hay datos inconsistentes visibles para imprimir</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>Ver Detalles</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Eliminar Ruta</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>¿Desea confirmar el proceso de retorno?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>¡Atención! Seleccione la empresa para la que desea realizar la importación.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>¿Desea deshacer la ruta importada por el sistema?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>Proceso de deshacer ruta Ravex no permitido.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>La ruta no se puede deshacer, verifique el motivo en el campo inconsistencias.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Proceso de deshacer ruta finalizado.</translation>
    </message>
    <message>
        <source>Arquivo salvo em %1</source>
        <translation>Archivo guardado en %1</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Os pedidos listados são de outra empresa. Localize os pedidos da empresa escolhida.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Los pedidos listados son de otra empresa. Busque los pedidos de la empresa elegida.</translation>
    </message>
    <message>
        <source>Período inválido: a data inicial é posterior à data final.</source>
        <translation>Período inválido: la fecha inicial es posterior a la fecha final.</translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt)</source>
        <translation>Archivos de Texto (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>Console de Integração</source>
        <translation>Consola de Integración</translation>
    </message>
    <message>
        <source>1 integração pendente</source>
        <translation>1 integración pendiente</translation>
    </message>
    <message>
        <source>%1 integrações pendentes</source>
        <translation>%1 integraciones pendientes</translation>
    </message>
</context>
<context>
    <name>rot::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>rot::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source> a </source>
        <comment>entre as datas do período</comment>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>rot::TF_RoteirizadosDetalhes</name>
    <message>
        <source>Pedidos Detalhes</source>
        <translation>Detalles de Pedidos</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Retorno: </translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Hoja de Carga</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>ID Ravex</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha Salida</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Hora Salida</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
</context>
<context>
    <name>rot::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::ApiAccounts</name>
    <message>
        <source>Informe o nome da API.</source>
        <translation>Informe el nombre de la API.</translation>
    </message>
    <message>
        <source>A API %1 não existe mais.</source>
        <translation>La API %1 ya no existe.</translation>
    </message>
    <message>
        <source>A API %1 tem registros no log de integração e não pode ser excluída.</source>
        <translation>La API %1 tiene registros en el registro de integración y no se puede eliminar.</translation>
    </message>
    <message>
        <source>O endereço do recurso deve ser uma URL http ou https válida: %1</source>
        <translation>La dirección del recurso debe ser una URL http o https válida: %1</translation>
    </message>
    <message>
        <source>Informe o nome do recurso.</source>
        <translation>Informe el nombre del recurso.</translation>
    </message>
    <message>
        <source>A API %1 já tem o recurso &quot;%2&quot;.</source>
        <translation>La API %1 ya tiene el recurso &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O recurso %1 não existe mais.</source>
        <translation>El recurso %1 ya no existe.</translation>
    </message>
    <message>
        <source>O recurso %1 tem registros no log de integração e não pode ser excluído.</source>
        <translation>El recurso %1 tiene registros en el registro de integración y no se puede eliminar.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::LogBook</name>
    <message>
        <source>Informe o motivo da resolução.</source>
        <translation>Informe el motivo de la resolución.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::LogRetry</name>
    <message>
        <source>Reenviando...</source>
        <translation>Reenviando...</translation>
    </message>
    <message>
        <source>Reenviando o registro %1...</source>
        <translation>Reenviando el registro %1...</translation>
    </message>
    <message>
        <source>%1 de %2 registro(s) reenviado(s) com sucesso.</source>
        <translation>%1 de %2 registro(s) reenviado(s) con éxito.</translation>
    </message>
    <message>
        <source>O registro %1 está sendo reenviado por outra estação.</source>
        <translation>Otra estación está reenviando el registro %1.</translation>
    </message>
    <message>
        <source>O registro %1 não existe no log de integração.</source>
        <translation>El registro %1 no existe en el registro de integración.</translation>
    </message>
    <message>
        <source>O registro %1 já está resolvido.</source>
        <translation>El registro %1 ya está resuelto.</translation>
    </message>
    <message>
        <source>Reenviando o registro %1: %2 %3</source>
        <translation>Reenviando el registro %1: %2 %3</translation>
    </message>
    <message>
        <source>O registro %1 não diz que comando o gravou; não pode ser reenviado.</source>
        <translation>El registro %1 no indica qué comando lo grabó; no se puede reenviar.</translation>
    </message>
    <message>
        <source>A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento; o registro não pode ser reenviado.</source>
        <translation>La API %1 no está en los Parámetros Comerciales, pestaña Sistema de Monitoreo; el registro no se puede reenviar.</translation>
    </message>
    <message>
        <source>O reenvio não foi concluído.</source>
        <translation>El reenvío no se completó.</translation>
    </message>
    <message>
        <source>O pedido %1 não foi integrado.</source>
        <translation>El pedido %1 no fue integrado.</translation>
    </message>
    <message>
        <source>O comando &quot;%1&quot; do registro %2 não pode ser reenviado.</source>
        <translation>El comando &quot;%1&quot; del registro %2 no se puede reenviar.</translation>
    </message>
    <message>
        <source>O registro %1 não diz de que é o comando; não pode ser reenviado.</source>
        <translation>El registro %1 no indica sobre qué es el comando; no se puede reenviar.</translation>
    </message>
    <message>
        <source>O pedido %1 não existe mais na empresa %2.</source>
        <translation>El pedido %1 ya no existe en la empresa %2.</translation>
    </message>
    <message>
        <source>O veículo %1 não existe mais.</source>
        <translation>El vehículo %1 ya no existe.</translation>
    </message>
    <message>
        <source>A carga %1 não existe mais na empresa %2.</source>
        <translation>La carga %1 ya no existe en la empresa %2.</translation>
    </message>
    <message>
        <source>%1 registro(s) resolvido(s).</source>
        <translation>%1 registro(s) resuelto(s).</translation>
    </message>
    <message>
        <source>Não reenviado: o mesmo envio falhou agora no registro %1.</source>
        <translation>No reenviado: el mismo envío acaba de fallar en el registro %1.</translation>
    </message>
    <message>
        <source>O pedido %1 já está integrado; o registro %2 foi encerrado.</source>
        <translation>El pedido %1 ya está integrado; el registro %2 fue cerrado.</translation>
    </message>
    <message>
        <source>enviada</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>liberada</source>
        <translation>liberado</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>A viagem da carga %1 já está %2; o registro %3 foi encerrado.</source>
        <translation>El viaje de la carga %1 ya está %2; el registro %3 fue cerrado.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::MonitoringClient</name>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, API para comunicación con el sistema de monitoreo no parametrizada. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>¡Atención, viaje no liberado!</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, Código PGR Estándar para comunicación con el sistema de monitoreo no parametrizado. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>¡Atención, viaje programado, utilice la opción Resolver!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Atención, viaje cancelado</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Atención, viaje no enviado, utilice el botón Enviar</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Viaje Liberado</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Atención, viaje cancelado</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Viaje en liberación, utilice la opción Resolver</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>¡Atención, viaje enviado!</translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Atención, recurso login no parametrizado en la Consola de Integración</translation>
    </message>
    <message>
        <source>Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.</source>
        <translation>Atención, recurso %1 no parametrizado en la API %2, verifique en la consola de Integración.</translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui id de monitoramento informado </source>
        <translation>Atención, pedido %1 no tiene id de monitoreo informado </translation>
    </message>
    <message>
        <source>Atenção, pedido  não possui poi de monitoramento informado </source>
        <translation>Atención, pedido  no tiene poi de monitoreo informado </translation>
    </message>
    <message>
        <source>Erro ao executar %1</source>
        <translation>Error al ejecutar %1</translation>
    </message>
    <message>
        <source>Atenção! Falha em %1 - %2 não informado, a chamada não foi feita, verifique no console de integração</source>
        <translation>¡Atención! Falla en %1 - %2 no informado, la llamada no fue hecha, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Conexão recusada por %1 (HTTP %2): %3</source>
        <translation>Conexión rechazada por %1 (HTTP %2): %3</translation>
    </message>
    <message>
        <source>Conexão estabelecida com %1 (HTTP %2).</source>
        <translation>Conexión establecida con %1 (HTTP %2).</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::PathFindTrips</name>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Integración Monitoreo de Viajes..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Enviando Carga de los Pedidos</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Carga de Pedidos confirmada</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Enviando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Liberación de Viaje enviada, utilice el botón Resolver para verificar si el Viaje fue Liberado por el sistema de monitoreo</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Consultando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Proceso de Liberación de Viaje pendiente en Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Proceso de Liberación de Viaje Concluido</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Liberación de Viaje Cancelada</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la Confirmación de la Carga de Pedidos - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la Liberación del Viaje - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la Cancelación de la Liberación del Viaje - %1</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::PlatformConnection</name>
    <message>
        <source>Token não recebido.</source>
        <translation>Token no recibido.</translation>
    </message>
    <message>
        <source>A resposta da plataforma não é um objeto JSON.</source>
        <translation>La respuesta de la plataforma no es un objeto JSON.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexOrders</name>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Pedido %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Pedido integrado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Enviando Tipo de Cliente...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Tipo de Cliente enviado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Enviando Punto de Referencia...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Punto de Referencia enviado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Enviando Pedido</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Transportista no encontrado</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Enviando Tipo de Vehículo...</translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Tipo de Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Buscando Transportista...</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Actualización de Transportista enviada con éxito...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Enviando Vehículo</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Grupo de Referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Punto de Referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Produto: %1</source>
        <translation>Enviando Producto: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Producto - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Produto: %1 enviado com sucesso!</source>
        <translation>Producto: %1 enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Item: %1</source>
        <translation>Enviando Ítem: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío de Ítems del Pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Itens do Pedido: %1 enviado com sucesso...</source>
        <translation>Ítems del Pedido: %1 enviados con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Tipo de Vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la consulta del Transportista - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del Vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>O pedido %1 está sendo enviado por outra estação.</source>
        <translation>El pedido %1 está siendo enviado por otra estación.</translation>
    </message>
    <message>
        <source>O veículo %1 está sendo enviado por outra estação.</source>
        <translation>El vehículo %1 está siendo enviado por otra estación.</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexRoutes</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Buscando Rutas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data e hora válida</source>
        <translation>&apos;%1&apos; no es una fecha y hora válida</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>Ningún Ruteo Disponible...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Rutas Encontradas</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Iniciando Ruteo</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>¡Atención! Vehículo no registrado, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Buscando Ítems de Rutas...</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>El pedido no es de la empresa actual</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>El pedido ya está vinculado a una hoja de carga</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Pedido cancelado</translation>
    </message>
    <message>
        <source>Roteirização id: %1 concluída...</source>
        <translation>Ruteo id: %1 finalizado...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la actualización de Rutas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la actualización de Ítems de Rutas - %1, verifique en la consola de integración</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::RavexTrips</name>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Viaje ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Enviando Entrega</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>Entrega ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Enviando Facturas</translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Verificando Ítems Pendientes de Factura Integrada</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Facturas Concluidas</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Localizando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Viaje Facturado no encontrado</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Viaje Facturado encontrado</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Enviando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Viaje Facturado enviado con éxito</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Entrega no encontrada</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Entrega encontrada</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Entrega enviada con éxito</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Factura enviada con éxito</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Enviando Ítems de la Factura</translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Ítems de la Factura enviados con éxito...</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Viaje Facturado cancelado con éxito</translation>
    </message>
    <message>
        <source>Localizando Entrega: %1</source>
        <translation>Localizando Entrega: %1</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1 já está integrado com Ravex</source>
        <translation>La entrega del pedido %1 ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1</source>
        <translation>Entrega del pedido: %1</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex</source>
        <translation>La factura documento %1 serie %2 ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1</source>
        <translation>Ítem Factura: %1</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1 já está integrado com Ravex</source>
        <translation>El ítem de factura %1 ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla al Localizar Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verique no console de integração</source>
        <translation>¡Atención! Falla al Localizar Entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Nota Fiscal - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Factura - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Ítems de Factura - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la Cancelación del Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2</source>
        <translation>Factura Documento: %1 Serie: %2</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::TrafegusTrips</name>
    <message>
        <source>Romaneio %1 sem pedidos ou sem veículo na empresa %2.</source>
        <translation>Romaneio %1 sin pedidos o sin vehículo en la empresa %2.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Buscando vehículo</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehículo no encontrado, iniciando inclusión del vehículo</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehículo encontrado, iniciando actualización del vehículo</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>¡Vehículo enviado con éxito!</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Buscando conductor</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Conductor no encontrado, iniciando inclusión del conductor</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>¡Conductor enviado con éxito!</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Buscando Ayudante</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Ayudante no encontrado, iniciando inclusión del ayudante</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Ayudante encontrado, iniciando actualización del ayudante</translation>
    </message>
    <message>
        <source>Atualizando judante</source>
        <translation>Actualizando ayudante</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Enviando Viaje</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>¡Viaje enviado con éxito!</translation>
    </message>
    <message>
        <source>Efetivando Viagem...</source>
        <translation>Efectivando Viaje...</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucasso!</source>
        <translation>¡Viaje Efectivado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>¡Atención! Falla en la Búsqueda de Vehículo - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1</source>
        <translation>¡Atención! Falla en el envío del Vehículo - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>¡Atención! Falla en la Búsqueda de Conductor - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>¡Atención! Falla en el Envío del Conductor - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>¡Atención! Falla en la Búsqueda del Ayudante - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Ajudante - %1</source>
        <translation>¡Atención! Falla en la Actualización del Ayudante - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Viaje - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la efectivación del viaje - %1, verifique en la consola de integración</translation>
    </message>
</context>
<context>
    <name>rot::monitoring::TripOperations</name>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelando Ruta...</translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelando Pedidos...</translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Ruteirización Cancelada con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la Cancelación de la Ruteirización - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>A carga %1 está sendo enviada por outra estação.</source>
        <translation>La carga %1 está siendo enviada por otra estación.</translation>
    </message>
    <message>
        <source>A operação &quot;%1&quot; não existe nesta plataforma de monitoramento: nada foi enviado.</source>
        <translation>La operación &quot;%1&quot; no existe en esta plataforma de monitoreo: no se envió nada.</translation>
    </message>
</context>
<context>
    <name>rot::net</name>
    <message>
        <source>Membro &quot;%1&quot; não encontrado no objeto JSON.</source>
        <translation>Miembro &quot;%1&quot; no encontrado en el objeto JSON.</translation>
    </message>
    <message>
        <source>O membro &quot;%1&quot; não é um número: %2</source>
        <translation>El miembro &quot;%1&quot; no es un número: %2</translation>
    </message>
    <message>
        <source>JSON com mais de %1 níveis.</source>
        <translation>JSON con más de %1 niveles.</translation>
    </message>
</context>
<context>
    <name>rot::net::HttpClient</name>
    <message>
        <source>Tempo esgotado aguardando a resposta de %1 (%2 ms).</source>
        <translation>Tiempo agotado esperando la respuesta de %1 (%2 ms).</translation>
    </message>
    <message>
        <source>Falha na comunicação com %1: %2</source>
        <translation>Falla en la comunicación con %1: %2</translation>
    </message>
    <message>
        <source>O serviço %1 respondeu %2 %3.</source>
        <translation>El servicio %1 respondió %2 %3.</translation>
    </message>
    <message>
        <source>a resposta de %1 passa de %2 bytes.</source>
        <translation>la respuesta de %1 supera los %2 bytes.</translation>
    </message>
</context>
<context>
    <name>rot::net::SoapClient</name>
    <message>
        <source>O serviço %1 respondeu %2 %3.</source>
        <translation>El servicio %1 respondió %2 %3.</translation>
    </message>
    <message>
        <source>XML com mais de %1 níveis.</source>
        <translation>XML con más de %1 niveles.</translation>
    </message>
    <message>
        <source>Documento XML com declaração de tipo recusado.</source>
        <translation>Documento XML con declaración de tipo rechazado.</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>documento vacío</translation>
    </message>
    <message>
        <source>envelope SOAP sem corpo.</source>
        <translation>sobre SOAP sin cuerpo.</translation>
    </message>
</context>
<context>
    <name>rot::registration::SefazClientCheck</name>
    <message>
        <source>Consultando o Pedido... </source>
        <translation>Consultando el Pedido... </translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***ERROR EN LA CONSULTA A SEFAZ***</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>HABILITADO</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Consulta Automática Sefaz</source>
        <translation>Consulta automática SEFAZ</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXENTO</translation>
    </message>
    <message>
        <source>UF sem Webservice</source>
        <translation>Estado sin Webservice</translation>
    </message>
    <message>
        <source>Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.</source>
        <translation>No fue posible efectuar la consulta en la SEFAZ en el momento de la expedición por problemas de conexión a Internet.</translation>
    </message>
    <message>
        <source>NAO CONSULTADO</source>
        <translation>NO CONSULTADO</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Búsqueda de CEP</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limitar al máximo</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Direccion</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_ConsultaClienteSefazMultiSelecao</name>
    <message>
        <source>Consulta Cliente Sefaz</source>
        <translation>Consulta de Cliente Sefaz</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Situação Sefaz</source>
        <translation>Situación Sefaz</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>rot::registration::TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Consulta de registro</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proseguir</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validando CEP...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problema de comunicación con el WebService de CEP. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>¿Desea efectuar una nueva consulta?</translation>
    </message>
</context>
<context>
    <name>rot::returns</name>
    <message>
        <source>A resposta do serviço de rotas não é uma lista de rotas.</source>
        <translation>La respuesta del servicio de rutas no es una lista de rutas.</translation>
    </message>
    <message>
        <source>A resposta do serviço de rotas traz uma rota que não é um objeto.</source>
        <translation>La respuesta del servicio de rutas contiene una ruta que no es un objeto.</translation>
    </message>
    <message>
        <source>ROT_LISTPED da rota %1 não é uma lista.</source>
        <translation>ROT_LISTPED de la ruta %1 no es una lista.</translation>
    </message>
</context>
<context>
    <name>rot::returns::ReturnFileReader</name>
    <message>
        <source>O arquivo %1 não é um arquivo comum.</source>
        <translation>El archivo %1 no es un archivo común.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O arquivo de retorno está vazio.</source>
        <translation>El archivo de retorno está vacío.</translation>
    </message>
    <message>
        <source>O arquivo %1 é maior que o limite de %2 MB.</source>
        <translation>El archivo %1 es mayor que el límite de %2 MB.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; no es un número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
</context>
<context>
    <name>rot::returns::RouteFileImporter</name>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>No se pudo importar el archivo. Se produjo el siguiente error: </translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!</source>
        <translation>¡No se pudo importar el archivo!</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Atención, todos los pedidos deben tener el mismo idRoute.</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>Los pedidos listados no fueron importados, ¡existe(n) inconsistencia(s) en los datos! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Lendo arquivo %1...</source>
        <translation>Leyendo archivo %1...</translation>
    </message>
    <message>
        <source>Operação interrompida.</source>
        <translation>Operación interrumpida.</translation>
    </message>
</context>
<context>
    <name>rot::returns::TollExpense</name>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>No se configuró la Categoría de Viaje en los Parámetros de Ventas.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>No existe ningún proveedor vinculado a la empresa.</translation>
    </message>
</context>
<context>
    <name>rot::returns::VisilogImporter</name>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>No se pudo importar el archivo. Se produjo el siguiente error: </translation>
    </message>
    <message>
        <source>Importando rotas...</source>
        <translation>Importando rutas...</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>Los pedidos listados no fueron importados, ¡existe(n) inconsistencia(s) en los datos! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>Placa no registrada para la ruta: </translation>
    </message>
    <message>
        <source>Operação interrompida.</source>
        <translation>Operación interrumpida.</translation>
    </message>
</context>
<context>
    <name>rot::routing::PathFindReturnParser</name>
    <message>
        <source>O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>El archivo seleccionado no es válido. Encabezado con tamaño distinto de 90</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>El archivo seleccionado no es un archivo de retorno. El encabezado no comienza con HEADER</translation>
    </message>
</context>
<context>
    <name>rot::routing::RoadnetReturnParser</name>
    <message>
        <source>são esperados oito campos terminados por &apos;;&apos;.</source>
        <translation>se esperan ocho campos terminados en &apos;;&apos;.</translation>
    </message>
</context>
</TS>
