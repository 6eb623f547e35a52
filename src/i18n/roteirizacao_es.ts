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
    <name>DataGrid</name>
    <message>
        <source>(Todos)</source>
        <translation>(Todos)</translation>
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
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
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
    <name>TextoUtil</name>
    <message>
        <source>Tipo de campo inválido: %1</source>
        <translation>Tipo de campo no válido: %1</translation>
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
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo grabar el archivo &quot;%1&quot;: %2</translation>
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
</TS>
