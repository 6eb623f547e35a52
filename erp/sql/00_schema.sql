-- ERP stand-in: schemas, tables, views, sequences and indexes.
-- Names follow the ERP (unquoted, so upper-case SQL resolves). Oracle NUMBER -> numeric,
-- DATE -> timestamp(0), short text -> varchar, long text -> text, blobs -> bytea.

create schema if not exists orvex;
create schema if not exists orvex_ven;
create schema if not exists orvex_fis;
create schema if not exists orvex_fin;
create schema if not exists orvex_mat;
create schema if not exists orvex_fro;
create schema if not exists orvex_nfe;
create schema if not exists orvex_rh;

-- ---------------------------------------------------------------- ORVEX (shared services)

create table orvex.config_orvex (
  id_config              numeric(15) primary key default 1 check (id_config = 1),
  nome_instalacao        varchar(100),
  nome_banco             varchar(100),
  versao_sistema         varchar(20),
  url_servico_cep        varchar(500),
  url_servico_edoc       varchar(500),
  codigo_app_trafegus    varchar(3),
  diretorio_temporario   varchar(500)
);

create table orvex.cache_cadastro (
  cnpj  varchar(20) not null,
  uf    varchar(2)  not null,
  xml   text,
  data  timestamp(0) not null default date_trunc('second', localtimestamp)::timestamp(0)
);
create index cache_cadastro_cnpj_uf on orvex.cache_cadastro (cnpj, uf, data);

-- Which database user may see which company (read by orvex.permissao_empresa).
create table orvex.usuario_empresa (
  usuario         varchar(63) not null,
  codigo_empresa  numeric(15) not null,
  primary key (usuario, codigo_empresa)
);

-- Known error messages: a case-insensitive POSIX pattern and the wording shown to the user.
-- \1..\9 in the wording take the pattern's captures.
create table orvex.mensagem_erro (
  id_mensagem_erro  numeric(15) primary key,
  padrao            varchar(1000) not null,
  mensagem          varchar(4000) not null,
  prioridade        numeric(5) not null default 100
);

-- Password hashes of the roles the library may take with its own login.
create table orvex.senha_papel (
  papel  varchar(63) primary key,
  salt   varchar(64) not null,
  hash   varchar(64) not null
);

-- ---------------------------------------------------------------- ORVEX_MAT (materials, states, integration console)

create table orvex_mat.estado (
  uf                   varchar(2) primary key,
  nome                 varchar(60) not null,
  codigo_ibge          numeric(2)
);

create table orvex_mat.familia (
  codigo_familia  numeric(15) primary key,
  descricao       varchar(100) not null
);

create table orvex_mat.grupo (
  codigo_grupo    numeric(15) primary key,
  codigo_familia  numeric(15) references orvex_mat.familia,
  descricao       varchar(100) not null,
  ativo           numeric(1) not null default 1
);
create index grupo_familia on orvex_mat.grupo (codigo_familia);

create table orvex_mat.material (
  codigo_material  numeric(15) primary key,
  descricao        varchar(200) not null,
  codigo_familia   numeric(15) references orvex_mat.familia,
  codigo_grupo     numeric(15) references orvex_mat.grupo
);
create index material_familia_grupo on orvex_mat.material (codigo_familia, codigo_grupo);

create table orvex_mat.integracao_api (
  id_integracao_api  numeric(15) primary key,
  nome               varchar(100) not null,
  dominio            varchar(200),
  usuario            varchar(200),
  senha              varchar(200),
  token              varchar(4000)
);

create table orvex_mat.integracao_recurso (
  id_integracao_recurso  numeric(15) primary key,
  id_integracao_api      numeric(15) not null references orvex_mat.integracao_api,
  nome_recurso           varchar(100) not null,
  stored_procedure       varchar(2000),
  ponteiro_integracao    varchar(30)
);
create index integracao_recurso_api on orvex_mat.integracao_recurso (id_integracao_api, upper(nome_recurso));

create table orvex_mat.integracao_log (
  id_integracao_log      numeric(15) primary key,
  id_integracao_recurso  numeric(15) references orvex_mat.integracao_recurso,
  timestamp_log          varchar(30),
  identificador          varchar(500),
  chave                  varchar(200),
  situacao               varchar(100),
  json_envio             text,
  json_retorno           text,
  mensagem_retorno       text,
  resolve_integracao     numeric(1)
);
create index integracao_log_recurso on orvex_mat.integracao_log (id_integracao_recurso);
create index integracao_log_pendente on orvex_mat.integracao_log (id_integracao_log) where resolve_integracao = 1;

-- What the command that logged a call was doing, so that the console can run it again:
-- the command ("Envia Pedido", "Envia Carga", "Processa Retorno", "Envia", "Resolve",
-- "Cancela", "Cancela Rota"), its company and its subject (an order, a vehicle, a load).
-- Rows logged by other programs have none.
create table orvex_mat.integracao_log_comando (
  id_integracao_log  numeric(15) primary key references orvex_mat.integracao_log on delete cascade,
  comando            varchar(30) not null,
  codigo_empresa     numeric(15),
  tipo_assunto       varchar(10) not null,
  assunto            varchar(200)
);
create index integracao_log_comando_assunto on orvex_mat.integracao_log_comando (tipo_assunto, assunto);

-- One row per thing a workstation ever claimed (an order, a vehicle, a load, a log row),
-- by kind and number. A claim is a row lock taken with SKIP LOCKED for the rest of a
-- transaction: row locks live in the rows, not in the server's lock table, so a claim of
-- any number of orders fits a server with stock settings. The rows only carry the locks.
create table orvex_mat.integracao_reserva (
  tipo   smallint not null,
  chave  bigint not null,
  primary key (tipo, chave)
);

-- ---------------------------------------------------------------- ORVEX_VEN.ENTIDADE (people and companies behind clients, suppliers, carriers)

create table orvex_ven.entidade (
  id_entidade  numeric(15) primary key,
  nome         varchar(200) not null,
  cpf_cnpj     varchar(20),
  ddd          varchar(3),
  telefone     varchar(20),
  celular      varchar(20),
  fax          varchar(20),
  e_mail       varchar(200)
);
create index entidade_cpf_cnpj on orvex_ven.entidade (cpf_cnpj);

create table orvex_mat.fornecedor (
  codigo_fornecedor  numeric(15) primary key,
  id_entidade        numeric(15) not null references orvex_ven.entidade
);
create index fornecedor_entidade on orvex_mat.fornecedor (id_entidade);

-- ---------------------------------------------------------------- ORVEX_FIS (companies, accounting)

create table orvex_fis.empresa (
  codigo_empresa      numeric(15) primary key,
  razao_social        varchar(100) not null,
  nome_fantasia       varchar(100),
  cgc                 varchar(20),
  inscricao_estadual  varchar(20),
  endereco            varchar(200),
  numero              varchar(20),
  bairro              varchar(100),
  cidade              varchar(100),
  uf                  varchar(2) references orvex_mat.estado,
  cep                 varchar(10)
);

create table orvex_fis.bem (
  id_bem              numeric(15) primary key,
  descricao           varchar(200),
  numero_patrimonio   varchar(30),
  codigo_empresa      numeric(15) references orvex_fis.empresa
);

-- ---------------------------------------------------------------- ORVEX_FIN (clients, places, regions, representatives)

create table orvex_fin.cidade (
  id_cidade               numeric(15) primary key,
  codigo                  numeric(15),
  descricao               varchar(100) not null,
  uf                      varchar(2) references orvex_mat.estado,
  codigo_municipio_ibge   numeric(7)
);
create index cidade_uf_descricao on orvex_fin.cidade (uf, descricao);
create index cidade_ibge on orvex_fin.cidade (codigo_municipio_ibge, uf);

create table orvex_fin.cep (
  cep            varchar(9) primary key,
  logradouro     varchar(200),
  codigo_cidade  numeric(15) references orvex_fin.cidade,
  bairro         varchar(100)
);

create table orvex_fin.regiao_venda (
  sequencial_regiao_venda  numeric(15) primary key,
  nome                     varchar(100) not null
);

create table orvex_fin.representante (
  codigo_representante  numeric(15) primary key,
  razao_social          varchar(100) not null,
  nome_fantasia         varchar(100),
  cgc                   varchar(20),
  id_entidade           numeric(15) references orvex_ven.entidade
);

create table orvex_fin.tipo_cadastro (
  id_tipo_cadastro  numeric(15) primary key,
  codigo            varchar(10) not null,
  descricao         varchar(100)
);

create table orvex_fin.tipo_cliente (
  sequencial_tipo_cliente  numeric(15) primary key,
  descricao                varchar(100) not null,
  id_integracao_ravex      varchar(50)
);

create table orvex_fin.cliente (
  codigo_cliente           numeric(15) primary key,
  razao_social             varchar(100) not null,
  nome_fantazia            varchar(100),
  cgc                      varchar(20),
  tipo_pessoa              varchar(1) not null default 'J',
  inscricao_estadual       varchar(20),
  endereco                 varchar(200),
  numero                   varchar(20),
  complemento              varchar(100),
  bairro                   varchar(100),
  cidade                   varchar(100),
  id_cidade                numeric(15) references orvex_fin.cidade,
  uf                       varchar(2) references orvex_mat.estado,
  cep                      varchar(10),
  e_mail                   varchar(200),
  contato                  varchar(100),
  situacao                 varchar(1) not null default 'A',
  latitude                 varchar(20),
  longitude                varchar(20),
  id_entidade              numeric(15) references orvex_ven.entidade,
  sequencial_regiao_venda  numeric(15) references orvex_fin.regiao_venda,
  sequencial_tipo_cliente  numeric(15) references orvex_fin.tipo_cliente,
  id_tipo_cadastro         numeric(15) references orvex_fin.tipo_cadastro,
  codigo_representante     numeric(15) references orvex_fin.representante,
  id_integracao_ravex      varchar(50),
  data_cadastro            timestamp(0)
);
create index cliente_cgc on orvex_fin.cliente (cgc);
create index cliente_so_cgc on orvex_fin.cliente (regexp_replace(cgc, '[^0-9]', '', 'g'));

create table orvex_fin.local_entrega (
  sequencial_local_entrega  numeric(15) primary key,
  codigo_cliente            numeric(15) not null references orvex_fin.cliente,
  descricao                 varchar(100),
  endereco                  varchar(200),
  numero                    varchar(20),
  complemento               varchar(100),
  bairro                    varchar(100),
  cidade                    varchar(100),
  uf                        varchar(2) references orvex_mat.estado,
  cep                       varchar(10),
  latitude                  varchar(20),
  longitude                 varchar(20)
);
create index local_entrega_cliente on orvex_fin.local_entrega (codigo_cliente);

create table orvex_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente  numeric(15) primary key,
  codigo_cliente                 numeric(15) not null references orvex_fin.cliente,
  data                           timestamp(0),
  tipo_consulta                  varchar(1),
  tipo_ocorrencia                numeric(3),
  historico                      varchar(4000),
  data_criacao                   timestamp(0),
  usuario                        varchar(63),
  nome_arquivo                   varchar(200),
  arquivo                        text
);
create index ocorrencia_cliente_cliente on orvex_fin.ocorrencia_cliente (codigo_cliente);

create table orvex_fin.historico_bloqueio_cliente (
  id_historico_bloqueio  numeric(15) primary key,
  codigo_cliente         numeric(15) not null references orvex_fin.cliente,
  data                   timestamp(0),
  motivo                 varchar(200),
  tipo                   varchar(1),
  usuario                varchar(63),
  tipo_motivo            numeric(3)
);
create index historico_bloqueio_cliente_cliente on orvex_fin.historico_bloqueio_cliente (codigo_cliente);

-- ---------------------------------------------------------------- ORVEX_RH

create table orvex_rh.funcionario (
  codigo_funcionario     numeric(15) primary key,
  nome                   varchar(100) not null,
  id_entidade            numeric(15) references orvex_ven.entidade,
  id_motorista_trafegus  varchar(50)
);
create index funcionario_entidade on orvex_rh.funcionario (id_entidade);

-- ---------------------------------------------------------------- ORVEX_FRO (fleet)

create table orvex_fro.denominacao (
  codigo_denominacao  numeric(15) primary key,
  descricao           varchar(100) not null
);

create table orvex_fro.modelo (
  codigo_modelo  numeric(15) primary key,
  descricao      varchar(100) not null
);

create table orvex_fro.proprietario (
  codigo_proprietario  numeric(15) primary key,
  descricao            varchar(100) not null,
  cnpj_cpf             varchar(20),
  id_integracao_ravex  varchar(50)
);

create table orvex_fro.tipo_frota (
  codigo_tipo          numeric(15) primary key,
  descricao            varchar(100) not null,
  capacidade_m3        numeric(15,3),
  capacidade_kg        numeric(15,3),
  id_integracao_ravex  varchar(50)
);

create table orvex_fro.equipamento (
  codigo_equipamento      numeric(15) primary key,
  numero_placa            varchar(10),
  uf_placa                varchar(2) references orvex_mat.estado,
  codigo_denominacao      numeric(15) references orvex_fro.denominacao,
  codigo_modelo           numeric(15) references orvex_fro.modelo,
  codigo_proprietario     numeric(15) references orvex_fro.proprietario,
  codigo_tipo             numeric(15) references orvex_fro.tipo_frota,
  id_bem                  numeric(15) references orvex_fis.bem,
  ativo_inativo           varchar(1) not null default 'A',
  capacidade_carga        numeric(15,2),
  capacidade_m3           numeric(15,2),
  tara_kg                 numeric(15,2),
  tipo_rodado             varchar(2),
  id_integracao_ravex     varchar(50),
  id_integracao_trafegus  varchar(50)
);
create index equipamento_placa on orvex_fro.equipamento (numero_placa);
create index equipamento_placa_sem_separador on orvex_fro.equipamento (replace(replace(numero_placa, '-', ''), ' ', ''));
create index equipamento_proprietario on orvex_fro.equipamento (codigo_proprietario);

-- The vehicle as the fleet screens see it: the equipment with its asset number.
create view orvex_fro.v_equipamento as
  select e.codigo_equipamento, e.numero_placa, e.uf_placa, e.codigo_denominacao, e.codigo_modelo,
         e.codigo_proprietario, e.codigo_tipo, e.id_bem, e.ativo_inativo, e.capacidade_carga,
         e.capacidade_m3, e.tara_kg, e.tipo_rodado, e.id_integracao_ravex, e.id_integracao_trafegus,
         b.numero_patrimonio
    from orvex_fro.equipamento e
    left join orvex_fis.bem b on b.id_bem = e.id_bem;

create table orvex_fro.tipo_despesa (
  sequencial_tipo_despesa  numeric(15) primary key,
  descricao                varchar(100) not null,
  id_grupo_despesa         numeric(15),
  necessita_aprovacao      numeric(1) not null default 0
);

create table orvex_fro.lancamento_despesa (
  sequencial_controle   numeric(15) primary key,
  codigo_equipamento    numeric(15) references orvex_fro.equipamento,
  codigo_proprietario   numeric(15) references orvex_fro.proprietario,
  data_viagem           timestamp(0),
  data_final_viagem     timestamp(0),
  quantidade_entrega    numeric(10),
  km_inicial            numeric(15,3),
  km_final              numeric(15,3),
  sequencial_romaneio   numeric(15),
  id_categoria_viagem   numeric(15)
);
create index lancamento_despesa_romaneio on orvex_fro.lancamento_despesa (sequencial_romaneio);

create table orvex_fro.item_lancamento_despesa (
  sequencial_item_lancamento  numeric(15) primary key,
  sequencial_controle         numeric(15) not null references orvex_fro.lancamento_despesa,
  sequencial_tipo_despesa     numeric(15) references orvex_fro.tipo_despesa,
  data_ocorrencia             timestamp(0),
  valor_despesa               numeric(15,2),
  id_grupo_despesa            numeric(15),
  origem                      varchar(1),
  codigo_fornecedor           numeric(15) references orvex_mat.fornecedor,
  situacao_aprovacao          varchar(1),
  data_criacao                timestamp(0),
  usuario_criacao             varchar(63)
);
create index item_lancamento_despesa_controle on orvex_fro.item_lancamento_despesa (sequencial_controle, sequencial_tipo_despesa);

-- ---------------------------------------------------------------- ORVEX_VEN (sales)

create table orvex_ven.parametros (
  codigo_empresa                numeric(15) primary key references orvex_fis.empresa,
  layout_exportacao_dados       numeric(2),
  caminho_gravacao_arquivo_exp  varchar(500),
  roteirizar_pedidos            varchar(1),
  roteirizar_pedidos_filtro     varchar(1),
  frete_padrao                  numeric(5),
  id_tipo_despesa_pedagio       numeric(15),
  utiliza_monitoramento_viagem  numeric(1),
  layout_integracao             varchar(1),
  usuario_ws_visilog            varchar(100),
  senha_ws_visilog              varchar(100),
  id_categoria_viagem           numeric(15),
  id_api_carga_pathfind         numeric(15),
  id_api_carga_trafegus         numeric(15),
  codigo_pgr_padrao             numeric(15),
  id_api_ravex                  numeric(15),
  id_empresa_ravex              varchar(50),
  id_embarcador_ravex           varchar(50)
);

create table orvex_ven.categoria_pedido (
  sequencial_categoria_pedido  numeric(15) primary key,
  descricao                    varchar(100) not null,
  consulta_sit_cliente_sefaz   numeric(1)
);

create table orvex_ven.transportadora (
  sequencial_transportadora  numeric(15) primary key,
  id_entidade                numeric(15) not null references orvex_ven.entidade,
  razao_social               varchar(100)
);
create index transportadora_entidade on orvex_ven.transportadora (id_entidade);

create table orvex_ven.produto (
  sequencial_produto      numeric(15) primary key,
  codigo_produto          varchar(20) not null unique,
  descricao               varchar(200) not null,
  codigo_material         numeric(15) references orvex_mat.material,
  sequencial_linha        numeric(15),
  quantidade_caixa        numeric(15,3),
  peso_bruto              numeric(15,4),
  peso_liquido            numeric(15,4),
  codigo_unidade_medida   varchar(6),
  codigo_unidade_peso     varchar(6),
  unidade_medida_indea    varchar(6),
  preco_venda             numeric(15,4),
  situacao                numeric(1) not null default 0,
  id_integracao_ravex     varchar(50)
);
create index produto_material on orvex_ven.produto (codigo_material);

create table orvex_ven.retorno_roteirizador (
  id_retorno_roteirizador  numeric(15) primary key,
  codigo_empresa           numeric(15) not null references orvex_fis.empresa,
  data_importacao          timestamp(0),
  situacao                 varchar(1),
  nome_arquivo             varchar(500),
  arquivo                  bytea,
  inconsistencias          text
);
create index retorno_roteirizador_empresa_data on orvex_ven.retorno_roteirizador (codigo_empresa, data_importacao);

create table orvex_ven.romaneio (
  sequencial_romaneio         numeric(15) primary key,
  codigo_empresa              numeric(15) not null references orvex_fis.empresa,
  id_retorno_roteirizador     numeric(15) references orvex_ven.retorno_roteirizador,
  id_integracao_ravex         varchar(50),
  situacao                    varchar(1),
  exportacao                  numeric(1),
  expedido                    numeric(1),
  faturado                    numeric(1),
  liberado                    numeric(1),
  valor_frete                 numeric(15,2),
  possui_romaneio_transbordo  numeric(1),
  transbordo_carga            numeric(1),
  km_inicial                  numeric(15,3),
  km_final                    numeric(15,3),
  vale                        numeric(15,2),
  sobra                       numeric(15,2),
  em_expedicao                numeric(1),
  impresso_faturamento        numeric(1),
  impresso_estoque            numeric(1),
  nao_possui_bo               numeric(1),
  nao_possui_cheque           numeric(1),
  pagar_descarga              numeric(1),
  pagar_entrega               numeric(1),
  despesa_adicional_frete     numeric(15,2),
  expedicao_palm              numeric(1),
  tipo_transporte             varchar(2),
  local_expedicao             varchar(1),
  codigo_modalidade_frete     varchar(5),
  frete                       varchar(1),
  data                        timestamp(0),
  data_saida                  timestamp(0),
  hora_saida                  varchar(8),
  usuario_visto               varchar(63),
  codigo_veiculo              numeric(15),
  placa_veiculo               varchar(10),
  sequencial_transportadora   numeric(15) references orvex_ven.transportadora,
  valor_pedagio               numeric(15,2),
  codigo_motorista            numeric(15) references orvex_rh.funcionario,
  codigo_entregador           numeric(15) references orvex_rh.funcionario,
  codigo_entregador2          numeric(15) references orvex_rh.funcionario,
  status_monitoramento        numeric(2),
  id_viagem_monitoramento     varchar(50),
  id_viagem_trafegus          varchar(50)
);
create index romaneio_empresa on orvex_ven.romaneio (codigo_empresa, data);
create index romaneio_retorno on orvex_ven.romaneio (id_retorno_roteirizador);

create table orvex_ven.pedido (
  sequencial_pedido            numeric(15) primary key,
  codigo_empresa               numeric(15) not null references orvex_fis.empresa,
  numero_pedido                numeric(15),
  codigo_cliente               numeric(15) not null references orvex_fin.cliente,
  codigo_cliente_remessa       numeric(15) references orvex_fin.cliente,
  sequencial_local_entrega     numeric(15) references orvex_fin.local_entrega,
  codigo_representante         numeric(15) references orvex_fin.representante,
  sequencial_categoria_pedido  numeric(15) references orvex_ven.categoria_pedido,
  data_emissao                 timestamp(0),
  data_entrega                 timestamp(0),
  data_faturamento             timestamp(0),
  fechado                      numeric(1) not null default 0,
  situacao                     varchar(1),
  situacao_sintegra            varchar(1),
  observacao_pedido            varchar(2000),
  observacao                   varchar(4000),
  hora_inicial                 numeric(6),
  hora_final                   numeric(6),
  valor                        numeric(15,2),
  -- No foreign key: the ERP tolerates an order pointing to a load that is gone.
  sequencial_romaneio          numeric(15),
  ordem_carregamento           numeric(10),
  usuario_inclusao_romaneio    varchar(63),
  data_inclusao_romaneio       timestamp(0),
  rota_monitoramento_id        varchar(50),
  rota_monitoramento_codigo    varchar(50),
  rota_monitoramento_poi       varchar(50),
  id_integracao_ravex          varchar(50),
  id_entrega_monitoramento     varchar(50)
);
create index pedido_empresa_faturamento on orvex_ven.pedido (codigo_empresa, data_faturamento);
create index pedido_empresa_emissao on orvex_ven.pedido (codigo_empresa, data_emissao);
create index pedido_empresa_entrega on orvex_ven.pedido (codigo_empresa, data_entrega);
create index pedido_romaneio on orvex_ven.pedido (sequencial_romaneio);
create index pedido_cliente on orvex_ven.pedido (codigo_cliente);
create index pedido_cliente_remessa on orvex_ven.pedido (codigo_cliente_remessa);

create table orvex_ven.item_pedido (
  sequencial_item_pedido  numeric(15) primary key,
  sequencial_pedido       numeric(15) not null references orvex_ven.pedido,
  sequencial_produto      numeric(15) not null references orvex_ven.produto,
  quantidade              numeric(15,4),
  quantidade_expedido     numeric(15,4),
  quantidade_peso         numeric(15,4),
  peso_medio_estoque      numeric(15,4),
  tipo_unidade_medida     varchar(2),
  valor_unitario          numeric(15,4),
  expedido                numeric(1),
  modo_embarque           varchar(1),
  rotulo                  varchar(50),
  id_integracao_ravex     varchar(50)
);
create index item_pedido_pedido on orvex_ven.item_pedido (sequencial_pedido);
create index item_pedido_produto on orvex_ven.item_pedido (sequencial_produto);

create table orvex_ven.pedido_integracao (
  id_pedido_integracao  numeric(15) primary key,
  sequencial_pedido     numeric(15) not null unique references orvex_ven.pedido,
  situacao_pedido       varchar(1),
  situacao_integracao   varchar(1),
  nome_arquivo          varchar(500)
);

create table orvex_ven.cliente_integracao (
  id_cliente_integracao  numeric(15) primary key,
  codigo_cliente         numeric(15) not null unique references orvex_fin.cliente,
  situacao_integracao    varchar(1),
  nome_arquivo           varchar(500)
);

create table orvex_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido  numeric(15) primary key,
  id_retorno_roteirizador         numeric(15) not null references orvex_ven.retorno_roteirizador,
  codigo_empresa                  numeric(15) references orvex_fis.empresa,
  placa                           varchar(10),
  ordem_carregamento              numeric(10),
  sequencial_pedido               numeric(15) references orvex_ven.pedido,
  codigo_rota_visilog             varchar(50)
);
create index retorno_roteirizador_pedido_retorno on orvex_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);
create index retorno_roteirizador_pedido_pedido on orvex_ven.retorno_roteirizador_pedido (sequencial_pedido);

create table orvex_ven.retorno_roteirizador_inconsis (
  id_inconsistencia         numeric(15) primary key,
  sequencial_romaneio       numeric(15),
  sequencial_pedido         numeric(15),
  descricao_inconsistencia  varchar(4000),
  codigo_empresa            numeric(15),
  data_importacao           timestamp(0),
  placa                     varchar(10)
);
create index retorno_roteirizador_inconsis_pedido on orvex_ven.retorno_roteirizador_inconsis (sequencial_pedido);
create index retorno_roteirizador_inconsis_romaneio on orvex_ven.retorno_roteirizador_inconsis (sequencial_romaneio);

-- ---------------------------------------------------------------- Invoices, CT-e

create table orvex_mat.nota_saida (
  sequencial_nota_saida  numeric(15) primary key,
  codigo_empresa         numeric(15) references orvex_fis.empresa,
  sequencial_pedido      numeric(15) references orvex_ven.pedido,
  sequencial_romaneio    numeric(15) references orvex_ven.romaneio,
  numero                 numeric(15),
  serie                  varchar(5),
  data_emissao           timestamp(0),
  peso_bruto             numeric(15,4),
  peso_liquido           numeric(15,4),
  valor_total            numeric(15,2),
  quantidade_volumes     numeric(15,3)
);
create index nota_saida_pedido on orvex_mat.nota_saida (sequencial_pedido);
create index nota_saida_romaneio on orvex_mat.nota_saida (sequencial_romaneio);

create table orvex_mat.nota_devolucao (
  id_nota_devolucao      numeric(15) primary key,
  sequencial_nota_saida  numeric(15) references orvex_mat.nota_saida,
  data                   timestamp(0)
);
create index nota_devolucao_saida on orvex_mat.nota_devolucao (sequencial_nota_saida);

create table orvex_nfe.nota_fiscal (
  id_nota_fiscal               numeric(15) primary key,
  codigo_empresa               numeric(15) references orvex_fis.empresa,
  sequencial_nota_saida        numeric(15) references orvex_mat.nota_saida,
  numero                       numeric(15),
  serie                        varchar(5),
  chave_acesso                 varchar(44),
  situacao                     varchar(1),
  data_emissao                 timestamp(0),
  id_integracao_monitoramento  varchar(50)
);
create index nota_fiscal_saida on orvex_nfe.nota_fiscal (sequencial_nota_saida);

create table orvex_nfe.item_nota (
  id_item_nota                 numeric(15) primary key,
  id_nota_fiscal               numeric(15) not null references orvex_nfe.nota_fiscal,
  codigo_produto               varchar(20),
  descricao                    varchar(200),
  unidade_medida               varchar(6),
  valor_unitario               numeric(15,4),
  quantidade_volumes           numeric(15,4),
  id_integracao_monitoramento  varchar(50)
);
create index item_nota_nota on orvex_nfe.item_nota (id_nota_fiscal);

create table orvex_nfe.parametros (
  codigo_empresa  numeric(15) primary key references orvex_fis.empresa,
  edoc_host       varchar(200),
  edoc_porta      varchar(10),
  edoc_grupo      varchar(50),
  edoc_usuario    varchar(100),
  edoc_senha      varchar(100)
);

create table orvex_fis.cte (
  id_cte          numeric(15) primary key,
  codigo_empresa  numeric(15) references orvex_fis.empresa,
  numero          numeric(15),
  serie           varchar(5),
  data_emissao    timestamp(0),
  valor_total     numeric(15,2),
  situacao        varchar(1)
);

create table orvex_fis.cte_viagem (
  id_cte_viagem        numeric(15) primary key,
  id_cte               numeric(15) not null references orvex_fis.cte,
  sequencial_romaneio  numeric(15) references orvex_ven.romaneio
);
create index cte_viagem_cte on orvex_fis.cte_viagem (id_cte);
create index cte_viagem_romaneio on orvex_fis.cte_viagem (sequencial_romaneio);

create table orvex_fis.cte_viagem_pedido (
  id_cte_viagem_pedido   numeric(15) primary key,
  id_cte_viagem          numeric(15) not null references orvex_fis.cte_viagem,
  sequencial_pedido      numeric(15) references orvex_ven.pedido,
  sequencial_nota_saida  numeric(15) references orvex_mat.nota_saida
);
create index cte_viagem_pedido_viagem on orvex_fis.cte_viagem_pedido (id_cte_viagem);
create index cte_viagem_pedido_pedido on orvex_fis.cte_viagem_pedido (sequencial_pedido);

-- ---------------------------------------------------------------- Sequences read as NAME.NEXTVAL

create sequence orvex_fin.sq_cidade start 100000;
create sequence orvex_fin.sq_historico_bloqueio_cliente;
create sequence orvex_fin.sq_ocorrencia_cliente;
create sequence orvex_fro.sq_item_lancamento_despesa;
create sequence orvex_fro.sq_lancamento_despesa;
create sequence orvex_mat.sq_integracao_log;
create sequence orvex_ven.sq_cliente_integracao;
create sequence orvex_ven.sq_pedido_integracao;
create sequence orvex_ven.sq_retorno_roteirizador;
create sequence orvex_ven.sq_retorno_roteirizador_incon;
create sequence orvex_ven.sq_retorno_roteirizador_pedido;
create sequence orvex_ven.sq_romaneio;
