-- Demo-data generator (code only; the template carries no business data).
-- Deterministic: every random choice is a hash of (seed, field, row), so the data depend only
-- on the seed, the size and the server date (orvex.sysdate(), which a test can pin), never on
-- the order in which the server produces rows.

create schema if not exists orvex_demo;

-- Uniform in [0, 1) for field k of row i.
create or replace function orvex_demo.r(s bigint, k int, i bigint) returns float8
language sql immutable parallel safe as $$
  select (hashint8extended(i * 131 + k, s) & 4503599627370495)::float8 / 4503599627370496.0
$$;

-- Whole number in [lo, hi].
create or replace function orvex_demo.ri(s bigint, k int, i bigint, lo int, hi int) returns int
language sql immutable parallel safe as $$
  select lo + floor(orvex_demo.r(s, k, i) * (hi - lo + 1))::int
$$;

create or replace function orvex_demo.pick(a text[], s bigint, k int, i bigint) returns text
language sql immutable parallel safe as $$
  select a[1 + floor(orvex_demo.r(s, k, i) * array_length(a, 1))::int]
$$;

-- CNPJ of a 12-digit base (8-digit root, 4-digit branch), with check digits, formatted.
create or replace function orvex_demo.cnpj(base bigint) returns text
language plpgsql immutable as $$
declare
  d text := lpad((base % 1000000000000)::text, 12, '0');
  w1 int[] := '{5,4,3,2,9,8,7,6,5,4,3,2}';
  w2 int[] := '{6,5,4,3,2,9,8,7,6,5,4,3,2}';
  s int; r int;
begin
  s := 0;
  for k in 1..12 loop s := s + substr(d, k, 1)::int * w1[k]; end loop;
  r := s % 11; d := d || case when r < 2 then 0 else 11 - r end;
  s := 0;
  for k in 1..13 loop s := s + substr(d, k, 1)::int * w2[k]; end loop;
  r := s % 11; d := d || case when r < 2 then 0 else 11 - r end;
  return substr(d,1,2) || '.' || substr(d,3,3) || '.' || substr(d,6,3) || '/' || substr(d,9,4) || '-' || substr(d,13,2);
end $$;

-- CPF of a 9-digit base, with check digits, formatted.
create or replace function orvex_demo.cpf(base bigint) returns text
language plpgsql immutable as $$
declare
  d text := lpad((base % 1000000000)::text, 9, '0');
  s int; r int;
begin
  s := 0;
  for k in 1..9 loop s := s + substr(d, k, 1)::int * (11 - k); end loop;
  r := (s * 10) % 11; d := d || case when r = 10 then 0 else r end;
  s := 0;
  for k in 1..10 loop s := s + substr(d, k, 1)::int * (12 - k); end loop;
  r := (s * 10) % 11; d := d || case when r = 10 then 0 else r end;
  return substr(d,1,3) || '.' || substr(d,4,3) || '.' || substr(d,7,3) || '-' || substr(d,10,2);
end $$;

create table orvex_demo.cidade_base (
  n int primary key, descricao varchar(100), uf varchar(2), ibge int, cep varchar(5), ddd varchar(2), lat float8, lon float8
);
insert into orvex_demo.cidade_base values
 (1,'SAO PAULO','SP',3550308,'01310','11',-23.5505,-46.6333), (2,'CAMPINAS','SP',3509502,'13010','19',-22.9056,-47.0608),
 (3,'SANTOS','SP',3548500,'11010','13',-23.9608,-46.3336), (4,'RIBEIRAO PRETO','SP',3543402,'14010','16',-21.1775,-47.8103),
 (5,'SOROCABA','SP',3552205,'18010','15',-23.5015,-47.4526), (6,'SAO JOSE DOS CAMPOS','SP',3549904,'12210','12',-23.1896,-45.8841),
 (7,'RIO DE JANEIRO','RJ',3304557,'20010','21',-22.9068,-43.1729), (8,'NITEROI','RJ',3303302,'24020','21',-22.8832,-43.1034),
 (9,'BELO HORIZONTE','MG',3106200,'30110','31',-19.9167,-43.9345), (10,'UBERLANDIA','MG',3170206,'38400','34',-18.9186,-48.2772),
 (11,'JUIZ DE FORA','MG',3136702,'36010','32',-21.7642,-43.3496), (12,'CURITIBA','PR',4106902,'80010','41',-25.4284,-49.2733),
 (13,'LONDRINA','PR',4113700,'86010','43',-23.3045,-51.1696), (14,'MARINGA','PR',4115200,'87010','44',-23.4205,-51.9333),
 (15,'PORTO ALEGRE','RS',4314902,'90010','51',-30.0346,-51.2177), (16,'CAXIAS DO SUL','RS',4305108,'95010','54',-29.1634,-51.1797),
 (17,'FLORIANOPOLIS','SC',4205407,'88010','48',-27.5954,-48.5480), (18,'JOINVILLE','SC',4209102,'89201','47',-26.3045,-48.8487),
 (19,'BLUMENAU','SC',4202404,'89010','47',-26.9194,-49.0661), (20,'GOIANIA','GO',5208707,'74003','62',-16.6869,-49.2648),
 (21,'BRASILIA','DF',5300108,'70040','61',-15.7939,-47.8828), (22,'CUIABA','MT',5103403,'78005','65',-15.6010,-56.0974),
 (23,'CAMPO GRANDE','MS',5002704,'79002','67',-20.4697,-54.6201), (24,'SALVADOR','BA',2927408,'40010','71',-12.9714,-38.5014),
 (25,'RECIFE','PE',2611606,'50010','81',-8.0476,-34.8770), (26,'FORTALEZA','CE',2304400,'60010','85',-3.7319,-38.5267),
 (27,'VITORIA','ES',3205309,'29010','27',-20.3155,-40.3128), (28,'MANAUS','AM',1302603,'69005','92',-3.1190,-60.0217),
 (29,'BELEM','PA',1501402,'66010','91',-1.4558,-48.4902), (30,'RONDONOPOLIS','MT',5107602,'78700','66',-16.4673,-54.6372),
 (31,'SINOP','MT',5107909,'78550','66',-11.8604,-55.5091);

-- Fills an empty contract database: companies 1..5 (layouts 1 generic, 2 Visilog, 3 PathFind,
-- 4 Ravex, 5 Roadnet), master data, p_pedidos orders (at least 200: 40 per company covering
-- every list situation; the rest go to company 1, the benchmark company) with about 5 items
-- each, loads with return registers, integration console rows and rights for the caller.
create or replace procedure orvex_demo.gera_dados(p_seed numeric, p_pedidos numeric)
language plpgsql as $$
declare
  s    bigint := p_seed::bigint;
  d    date := orvex.sysdate()::date;
  npd  int := greatest(coalesce(p_pedidos, 300)::int, 200);
  ncl  int := greatest(150, npd / 40);
  nprod int := 120;
  razao1 text[] := '{SUPERMERCADO,MERCEARIA,ATACADO,DISTRIBUIDORA,PADARIA,RESTAURANTE,AÇOUGUE,EMPÓRIO,COMERCIAL,"CASA DE CARNES",LANCHONETE,HORTIFRUTI,DEPÓSITO,"MINI MERCADO"}';
  razao2 text[] := '{"SÃO JOÃO","BOA VISTA",PROGRESSO,ESPERANÇA,"DO POVO","IRMÃOS SILVA","NOVA ERA","SANTA LUZIA","BOM PREÇO",ESTRELA,PAULISTA,MINEIRO,GAÚCHO,CENTRAL,"DA PRAÇA",FAMÍLIA,UNIÃO,AVENIDA}';
  sufixo text[] := '{LTDA,EIRELI,ME,S.A.,"LTDA EPP"}';
  nome1 text[] := '{JOSÉ,MARIA,ANTÔNIO,FRANCISCA,JOÃO,ANA,FRANCISCO,LUIZ,PAULO,CARLOS,MANOEL,PEDRO,LUCAS,JULIANA,MARCOS,FERNANDA,RAFAEL,PATRÍCIA,CONCEIÇÃO,GABRIEL}';
  sobren text[] := '{SILVA,SANTOS,OLIVEIRA,SOUZA,RODRIGUES,FERREIRA,ALVES,PEREIRA,LIMA,GOMES,COSTA,RIBEIRO,MARTINS,CARVALHO,ALMEIDA,LOPES,SOARES,FERNANDES,VIEIRA,BARBOSA}';
  ruas text[] := '{"RUA DAS FLORES","AVENIDA BRASIL","RUA SETE DE SETEMBRO","RUA XV DE NOVEMBRO","AVENIDA GETÚLIO VARGAS","RUA DOM PEDRO II","RUA TIRADENTES","AVENIDA PAULISTA","RUA SÃO PAULO","RUA DA CONSOLAÇÃO","AVENIDA INDEPENDÊNCIA","RUA BARÃO DO RIO BRANCO","RUA MARECHAL DEODORO","AVENIDA JUSCELINO KUBITSCHEK","RUA PRINCESA ISABEL","RUA DUQUE DE CAXIAS","RUA SANTOS DUMONT","AVENIDA DAS NAÇÕES"}';
  bairros text[] := '{CENTRO,"JARDIM AMÉRICA","VILA NOVA","SANTA CRUZ","BOA VISTA","JARDIM PAULISTA","SÃO JOSÉ",INDUSTRIAL,"VILA MARIANA","BELA VISTA","PARQUE DAS ÁRVORES","JARDIM EUROPA","ALTO DA GLÓRIA","CIDADE NOVA"}';
  prods text[] := '{"ARROZ TIPO 1","FEIJÃO CARIOCA","AÇÚCAR CRISTAL","CAFÉ TORRADO E MOÍDO","ÓLEO DE SOJA","FARINHA DE TRIGO","MACARRÃO ESPAGUETE","LEITE INTEGRAL UHT","SAL REFINADO","MOLHO DE TOMATE","BISCOITO CREAM CRACKER","FUBÁ MIMOSO","CARNE BOVINA ACÉM","FRANGO CONGELADO","LINGUIÇA TOSCANA","QUEIJO MUSSARELA","PRESUNTO COZIDO","SABÃO EM PÓ","DETERGENTE LÍQUIDO","REFRIGERANTE COLA"}';
  emb text[] := '{1KG,5KG,500G,"CX 12UN","FD 10X1KG",2L}';
begin
  if exists (select 1 from orvex_ven.pedido) or exists (select 1 from orvex_fis.empresa) then
    raise exception 'demo data need an empty database';
  end if;
  -- Plans must not change the data; they never do with hashed randomness, but stay single-process.
  perform set_config('max_parallel_workers_per_gather', '0', true);

  -- ------------------------------------------------------------ places
  insert into orvex_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
  select n, n, descricao, uf, ibge from orvex_demo.cidade_base;
  insert into orvex_fin.cep (cep, logradouro, codigo_cidade, bairro)
  select c.cep || '-' || lpad((k * 37 % 1000)::text, 3, '0'), orvex_demo.pick(ruas, s, 1, c.n * 10 + k), c.n,
         orvex_demo.pick(bairros, s, 2, c.n * 10 + k)
    from orvex_demo.cidade_base c, generate_series(1, 3) k;

  -- ------------------------------------------------------------ companies
  insert into orvex_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep)
  select e, x.razao, x.fantasia, orvex_demo.cnpj(10000000 * (11 + e * 7) + 1), lpad((110000000 + e * 7919)::text, 12, '0'),
         orvex_demo.pick(ruas, s, 3, e), (100 + e * 37)::text, 'DISTRITO INDUSTRIAL', c.descricao, c.uf,
         c.cep || '-' || lpad((e * 11)::text, 3, '0')
    from (values (1, 'ALIMENTOS BOA MESA LTDA', 'BOA MESA'), (2, 'DISTRIBUIDORA VALE VERDE LTDA', 'VALE VERDE'),
                 (3, 'COMERCIAL SERRA AZUL S.A.', 'SERRA AZUL'), (4, 'FRIGORÍFICO RIO CLARO LTDA', 'RIO CLARO'),
                 (5, 'ATACADO PONTO CERTO EIRELI', 'PONTO CERTO')) x(e, razao, fantasia)
    join orvex_demo.cidade_base c on c.n = x.e * 3;

  insert into orvex.usuario_empresa (usuario, codigo_empresa)
  select distinct u, e from unnest(array['postgres', current_user::text, session_user::text]) u, generate_series(1, 5) e
  on conflict do nothing;

  -- Entities: 1..5 companies, 101..106 owners/carriers, 201..208 drivers, 301..312 representatives, 1001.. clients.
  insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj, ddd, telefone, e_mail)
  select codigo_empresa, razao_social, cgc, '11', '3' || lpad((codigo_empresa * 1234 % 1000)::text, 3, '0') || '-' || lpad((codigo_empresa * 4321 % 10000)::text, 4, '0'),
         'contato@' || lower(replace(nome_fantasia, ' ', '')) || '.com.br'
    from orvex_fis.empresa;
  insert into orvex_mat.fornecedor (codigo_fornecedor, id_entidade) select codigo_empresa, codigo_empresa from orvex_fis.empresa;

  insert into orvex_ven.categoria_pedido values (1, 'VENDA', 1), (2, 'BONIFICAÇÃO', 0), (3, 'TROCA', null), (4, 'VENDA FUTURA', 1);
  insert into orvex_fin.tipo_cliente (sequencial_tipo_cliente, descricao) values
    (1, 'SUPERMERCADO'), (2, 'ATACADO'), (3, 'RESTAURANTE'), (4, 'PADARIA'), (5, 'CONSUMIDOR FINAL');
  insert into orvex_fin.tipo_cadastro values (1, 'VAREJO', 'VAREJO'), (2, 'ATAC', 'ATACADO'), (3, 'FOOD', 'FOOD SERVICE'), (4, 'KEYAC', 'GRANDES CONTAS');
  insert into orvex_fin.regiao_venda (sequencial_regiao_venda, nome) values
    (1, 'GRANDE SÃO PAULO'), (2, 'INTERIOR PAULISTA'), (3, 'SUL'), (4, 'SUDESTE'), (5, 'CENTRO-OESTE'), (6, 'NORDESTE'), (7, 'NORTE'), (8, 'LITORAL');

  insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj, ddd, celular)
  select 300 + k, orvex_demo.pick(nome1, s, 4, k) || ' ' || orvex_demo.pick(sobren, s, 5, k), orvex_demo.cpf(300000000 + k * 7717),
         '11', '9' || lpad((orvex_demo.ri(s, 6, k, 1000, 9999))::text, 4, '0') || '-' || lpad((orvex_demo.ri(s, 7, k, 0, 9999))::text, 4, '0')
    from generate_series(1, 12) k;
  insert into orvex_fin.representante (codigo_representante, razao_social, nome_fantasia, cgc, id_entidade)
  select k, e.nome || ' REPRESENTAÇÕES', split_part(e.nome, ' ', 1) || ' ' || split_part(e.nome, ' ', 2), e.cpf_cnpj, e.id_entidade
    from generate_series(1, 12) k join orvex_ven.entidade e on e.id_entidade = 300 + k;

  -- ------------------------------------------------------------ clients and delivery places
  insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj, ddd, telefone, celular, fax, e_mail)
  select 1000 + i, x.nome, x.doc, cb.ddd,
         case when orvex_demo.r(s, 10, i) < 0.85 then '3' || lpad(orvex_demo.ri(s, 11, i, 0, 999)::text, 3, '0') || '-' || lpad(orvex_demo.ri(s, 12, i, 0, 9999)::text, 4, '0') end,
         case when orvex_demo.r(s, 13, i) < 0.6 then '9' || lpad(orvex_demo.ri(s, 14, i, 1000, 9999)::text, 4, '0') || '-' || lpad(orvex_demo.ri(s, 15, i, 0, 9999)::text, 4, '0') end,
         case when orvex_demo.r(s, 16, i) < 0.1 then '3' || lpad(orvex_demo.ri(s, 17, i, 0, 999)::text, 3, '0') || '-0000' end,
         case when orvex_demo.r(s, 18, i) < 0.7 then 'compras' || i || '@cliente' || (i % 97) || '.com.br' end
    from generate_series(1, ncl) i
    cross join lateral (select orvex_demo.ri(s, 20, i, 1, 31) as cid, orvex_demo.r(s, 21, i) < 0.75 as pj) a
    join orvex_demo.cidade_base cb on cb.n = a.cid
    cross join lateral (select case when a.pj
                                    then orvex_demo.pick(razao1, s, 22, i) || ' ' || orvex_demo.pick(razao2, s, 23, i) || ' ' || orvex_demo.pick(sufixo, s, 24, i)
                                    else orvex_demo.pick(nome1, s, 22, i) || ' ' || orvex_demo.pick(sobren, s, 23, i) || ' ' || orvex_demo.pick(sobren, s, 24, i) end as nome,
                               case when a.pj then orvex_demo.cnpj(orvex_demo.ri(s, 25, i, 10000000, 99999999)::bigint * 10000 + 1 + (i % 3))
                                    else orvex_demo.cpf(orvex_demo.ri(s, 25, i, 100000000, 999999999)) end as doc) x;

  insert into orvex_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, inscricao_estadual, endereco, numero,
                                 bairro, cidade, id_cidade, uf, cep, e_mail, contato, situacao, latitude, longitude, id_entidade,
                                 sequencial_regiao_venda, sequencial_tipo_cliente, id_tipo_cadastro, codigo_representante, data_cadastro)
  select i, e.nome,
         case when orvex_demo.r(s, 30, i) < 0.9 then split_part(e.nome, ' ', 1) || ' ' || split_part(e.nome, ' ', 2) end,
         e.cpf_cnpj, case when length(e.cpf_cnpj) = 18 then 'J' else 'F' end,
         case when length(e.cpf_cnpj) = 18 then lpad(orvex_demo.ri(s, 31, i, 100000000, 999999999)::text, 12, '0') else 'ISENTO' end,
         orvex_demo.pick(ruas, s, 32, i),
         case when orvex_demo.r(s, 33, i) < 0.1 then null when orvex_demo.r(s, 33, i) < 0.15 then 'S/N' else orvex_demo.ri(s, 34, i, 1, 4999)::text end,
         case when orvex_demo.r(s, 35, i) < 0.05 then null else orvex_demo.pick(bairros, s, 36, i) end,
         cb.descricao, cb.n, cb.uf, cb.cep || '-' || lpad(orvex_demo.ri(s, 37, i, 0, 999)::text, 3, '0'),
         e.e_mail, orvex_demo.pick(nome1, s, 38, i),
         case when orvex_demo.r(s, 39, i) < 0.95 then 'A' else 'I' end,
         to_char(cb.lat + (orvex_demo.r(s, 40, i) - 0.5) / 10, 'FM990.000000'),
         to_char(cb.lon + (orvex_demo.r(s, 41, i) - 0.5) / 10, 'FM990.000000'),
         e.id_entidade, 1 + orvex_demo.ri(s, 42, i, 0, 7), orvex_demo.ri(s, 43, i, 1, 5), orvex_demo.ri(s, 44, i, 1, 4),
         1 + i % 12, d - 400 + orvex_demo.ri(s, 45, i, 0, 300)
    from generate_series(1, ncl) i
    join orvex_ven.entidade e on e.id_entidade = 1000 + i
    join orvex_demo.cidade_base cb on cb.n = orvex_demo.ri(s, 20, i, 1, 31);

  -- Clients whose code ends in 1 or 2 have one delivery place, ending in 1 a second one too.
  insert into orvex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cidade, uf, cep, latitude, longitude)
  select c.codigo_cliente * 10 + k, c.codigo_cliente, 'ENTREGA ' || k, orvex_demo.pick(ruas, s, 50, (c.codigo_cliente * 10 + k)::bigint),
         case when orvex_demo.r(s, 51, (c.codigo_cliente * 10 + k)::bigint) < 0.1 then null else orvex_demo.ri(s, 52, (c.codigo_cliente * 10 + k)::bigint, 1, 3999)::text end,
         orvex_demo.pick(bairros, s, 53, (c.codigo_cliente * 10 + k)::bigint), cb.descricao, cb.uf,
         cb.cep || '-' || lpad(orvex_demo.ri(s, 54, (c.codigo_cliente * 10 + k)::bigint, 0, 999)::text, 3, '0'),
         to_char(cb.lat + (orvex_demo.r(s, 55, (c.codigo_cliente * 10 + k)::bigint) - 0.5) / 10, 'FM990.000000'),
         to_char(cb.lon + (orvex_demo.r(s, 56, (c.codigo_cliente * 10 + k)::bigint) - 0.5) / 10, 'FM990.000000')
    from orvex_fin.cliente c
    cross join generate_series(1, 2) k
    join orvex_demo.cidade_base cb on cb.n = orvex_demo.ri(s, 57, (c.codigo_cliente * 10 + k)::bigint, 1, 31)
   where c.codigo_cliente % 10 in (1, 2) and (k = 1 or c.codigo_cliente % 10 = 1);

  -- ------------------------------------------------------------ products
  insert into orvex_mat.familia values (1, 'MERCEARIA'), (2, 'FRIOS E LATICÍNIOS'), (3, 'CARNES'), (4, 'LIMPEZA'), (5, 'BEBIDAS');
  insert into orvex_mat.grupo (codigo_grupo, codigo_familia, descricao, ativo)
  select f * 10 + g, f, (select descricao from orvex_mat.familia where codigo_familia = f) || ' - GRUPO ' || g, case when g = 3 and f = 2 then 0 else 1 end
    from generate_series(1, 5) f, generate_series(1, 3) g;
  insert into orvex_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo)
  select p, orvex_demo.pick(prods, s, 60, p) || ' ' || orvex_demo.pick(emb, s, 61, p), 1 + (p - 1) % 5, (1 + (p - 1) % 5) * 10 + 1 + (p / 5) % 3
    from generate_series(1, nprod) p;
  insert into orvex_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, quantidade_caixa,
                                 peso_bruto, peso_liquido, codigo_unidade_medida, codigo_unidade_peso, unidade_medida_indea, preco_venda, situacao)
  select p, 'P' || lpad(p::text, 5, '0'), m.descricao, p, 1 + p % 5, x.cx, round((x.liq * 1.05)::numeric, 3), round(x.liq::numeric, 3),
         x.um, case when x.um = 'KG' or orvex_demo.r(s, 62, p) < 0.2 then 'KG' end, x.um,
         round((2 + orvex_demo.r(s, 63, p) * 80)::numeric, 2), case when orvex_demo.r(s, 64, p) < 0.95 then 0 else 1 end
    from generate_series(1, nprod) p
    join orvex_mat.material m on m.codigo_material = p
    cross join lateral (select orvex_demo.pick('{UN,CX,KG,FD,UN}', s, 65, p) as um, orvex_demo.ri(s, 66, p, 1, 24) as cx,
                               0.2 + orvex_demo.r(s, 67, p) * 30 as liq) x;

  -- ------------------------------------------------------------ fleet
  insert into orvex_fro.denominacao values (1, 'CAMINHÃO TOCO'), (2, 'CAMINHÃO TRUCK'), (3, 'VUC'), (4, 'CARRETA');
  insert into orvex_fro.modelo values (1, 'VW DELIVERY 11.180'), (2, 'MB ACCELO 1016'), (3, 'VOLVO VM 270'), (4, 'IVECO DAILY 70C17'), (5, 'SCANIA P 320');
  insert into orvex_fro.tipo_frota values (1, 'LEVE', 25, 4000, null), (2, 'MÉDIO', 45, 8000, null), (3, 'PESADO', 80, 14000, null);
  insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj, ddd, telefone)
  select 100 + k, x.nome, orvex_demo.cnpj(10000000 * (40 + k * 3) + 1), '11', '3555-01' || lpad(k::text, 2, '0')
    from (values (1, 'TRANSPORTES RÁPIDO SUL LTDA'), (2, 'LOGÍSTICA CAMINHO CERTO LTDA'), (3, 'TRANSPORTADORA ESTRELA DALVA LTDA'),
                 (4, 'FROTA PRÓPRIA')) x(k, nome);
  insert into orvex_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf)
  select id_entidade - 100, nome, case when id_entidade = 104 then null else cpf_cnpj end from orvex_ven.entidade where id_entidade between 101 and 104;
  insert into orvex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)
  select id_entidade - 100, id_entidade, nome from orvex_ven.entidade where id_entidade between 101 and 103;
  insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj, ddd, celular)
  select 200 + k, orvex_demo.pick(nome1, s, 70, k) || ' ' || orvex_demo.pick(sobren, s, 71, k), orvex_demo.cpf(200000000 + k * 1299), '11',
         '9' || orvex_demo.ri(s, 72, k, 1000, 9999) || '-' || lpad(orvex_demo.ri(s, 73, k, 0, 9999)::text, 4, '0')
    from generate_series(1, 8) k;
  insert into orvex_rh.funcionario (codigo_funcionario, nome, id_entidade)
  select id_entidade - 200, nome, id_entidade from orvex_ven.entidade where id_entidade between 201 and 208;
  insert into orvex_fis.bem (id_bem, descricao, numero_patrimonio, codigo_empresa)
  select v, 'VEÍCULO ' || v, 'FR-' || lpad(v::text, 4, '0'), 1 + (v - 1) % 5 from generate_series(1, 14) v;
  -- Plates in the three spellings the ERP holds: ABC-1234, ABC 1234, ABC1234.
  insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, codigo_denominacao, codigo_modelo, codigo_proprietario,
                                     codigo_tipo, id_bem, ativo_inativo, capacidade_carga, capacidade_m3, tara_kg, tipo_rodado)
  select v, x.letras || case v % 3 when 1 then '-' when 2 then ' ' else '' end || x.num,
         orvex_demo.pick('{SP,SP,PR,MG,RJ}', s, 80, v), 1 + v % 4, 1 + v % 5, 1 + v % 4, 1 + v % 3, v,
         case when v in (7, 14) then 'I' else 'A' end,
         (1 + v % 3) * 4000 + orvex_demo.ri(s, 81, v, 0, 20) * 100, (1 + v % 3) * 20 + orvex_demo.ri(s, 82, v, 0, 10),
         2500 + orvex_demo.ri(s, 83, v, 0, 40) * 100, lpad(((v - 1) % 6)::text, 2, '0')
    from generate_series(1, 14) v
    cross join lateral (select chr(65 + orvex_demo.ri(s, 84, v, 0, 25)) || chr(65 + orvex_demo.ri(s, 85, v, 0, 25)) || chr(65 + (v % 26)) as letras,
                               lpad(orvex_demo.ri(s, 86, v, 1000, 9999)::text, 4, '0') as num) x;
  insert into orvex_fro.tipo_despesa values (1, 'PEDÁGIO', 10, 0), (2, 'COMBUSTÍVEL', 20, 1), (3, 'DIÁRIA MOTORISTA', 30, 1);

  -- ------------------------------------------------------------ company parameters
  insert into orvex_ven.parametros (codigo_empresa, layout_exportacao_dados, caminho_gravacao_arquivo_exp, roteirizar_pedidos,
                                    roteirizar_pedidos_filtro, frete_padrao, id_tipo_despesa_pedagio, utiliza_monitoramento_viagem,
                                    layout_integracao, usuario_ws_visilog, senha_ws_visilog, id_categoria_viagem, id_api_carga_pathfind,
                                    id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex, id_empresa_ravex, id_embarcador_ravex)
  values
    (1, 1, '/tmp/roteirizacao/empresa1', 'L', 'E', 1, null, 0, 'X', null, null, null, 2, 3, 100, 1, '15', '27'),
    (2, 2, '/tmp/roteirizacao/empresa2', 'L', 'F', 1, null, 0, null, 'visilog.boamesa', 'visilog123', null, null, null, null, null, null, null),
    (3, 3, '/tmp/roteirizacao/empresa3', 'A', 'E', 2, 1, 0, 'P', null, null, 1, 2, null, null, null, null, null),
    (4, 4, '/tmp/roteirizacao/empresa4', 'L', 'E', 1, null, 1, 'X', null, null, 1, null, null, null, 1, '15', '27'),
    (5, 5, '/tmp/roteirizacao/empresa5', 'L', 'E', 1, null, 0, null, null, null, null, null, null, null, null, null, null);
  insert into orvex_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)
  select e, 'http://127.0.0.1', '18081', 'GRUPO' || e, 'edoc', 'edoc' || e from generate_series(1, 5) e;

  -- ------------------------------------------------------------ orders
  -- Order i: the first 200 are 40 per company, j = 1..40, situation (j - 1) % 20; the rest belong
  -- to company 1 with a weighted random situation. Situations:
  --  0-2, 16-19 pending (SITUACAO_SINTEGRA null, 'N', 'H'; 16 with delivery place, 17 delivered to another client)
  --  3 inconsistent ('B'); 4, 5 sent; 6 sent then cancelled; 7 not closed; 8 every item labelled;
  --  9 other situation; 10 cancelled; 11 rejected; 12, 13 sent and routed (13 on a shipped, invoiced load);
  --  14 outside the default period; 15 integration row not sent ('P').
  create temporary table demo_pedido on commit drop as
  select i, x.c, x.j, x.cat, p.roteirizar_pedidos as letra,
         case when x.cat = 16 then (orvex_demo.ri(s, 90, i, 0, (ncl - 1) / 10) * 10 + 1)
              else orvex_demo.ri(s, 91, i, 1, ncl) end as cli,
         case when x.cat = 14 then d - orvex_demo.ri(s, 92, i, 45, 90) else d - orvex_demo.ri(s, 92, i, 0, 25) end as emissao
    from generate_series(1, npd) i
    cross join lateral (select case when i <= 200 then (i - 1) / 40 + 1 else 1 end as c,
                               case when i <= 200 then (i - 1) % 40 + 1 else i - 160 end as j) y
    cross join lateral (select y.c, y.j,
                               case when i <= 200 then (i - 1) % 20
                                    else (select w.cat from (values (0, 0.15), (1, 0.30), (2, 0.45), (3, 0.50), (4, 0.65), (5, 0.75),
                                                                     (6, 0.78), (7, 0.83), (8, 0.85), (9, 0.90), (10, 0.93), (11, 0.94),
                                                                     (14, 0.98), (15, 1.01)) w(cat, ate)
                                           where orvex_demo.r(s, 93, i) < w.ate order by w.ate limit 1) end as cat) x
    join orvex_ven.parametros p on p.codigo_empresa = x.c;

  insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente, codigo_cliente_remessa, sequencial_local_entrega,
                                codigo_representante, sequencial_categoria_pedido, data_emissao, data_entrega, data_faturamento, fechado,
                                situacao, situacao_sintegra, observacao_pedido, observacao, hora_inicial, hora_final, valor)
  select dp.i, dp.c, dp.c * 1000000 + dp.j, dp.cli,
         case when dp.cat = 17 then 1 + (dp.cli + 7) % ncl end,
         case when dp.cat = 17 then null
              when dp.cli % 10 = 1 and (dp.cat = 16 or orvex_demo.r(s, 100, dp.i) < 0.5) then dp.cli * 10 + case when orvex_demo.r(s, 101, dp.i) < 0.5 then 2 else 1 end
              when dp.cli % 10 = 2 and orvex_demo.r(s, 100, dp.i) < 0.5 then dp.cli * 10 + 1 end,
         1 + dp.cli % 12, orvex_demo.ri(s, 102, dp.i, 1, 4),
         dp.emissao, dp.emissao + orvex_demo.ri(s, 103, dp.i, 1, 5),
         case when dp.cat <> 7 then least(dp.emissao + orvex_demo.ri(s, 104, dp.i, 0, 3), greatest(d, dp.emissao)) end,
         case when dp.cat = 7 then 0 else 1 end,
         case dp.cat when 6 then 'C' when 9 then case when dp.letra = 'F' then 'A' else 'F' end when 10 then 'C' when 11 then 'R' else dp.letra end,
         case when dp.cat = 3 then 'B' when dp.cat in (1, 18) then 'N' when dp.cat in (2, 19) then 'H'
              when dp.cat in (4, 5, 6, 12, 13) then 'H' end,
         case when orvex_demo.r(s, 105, dp.i) < 0.3 then 'ENTREGAR ' || orvex_demo.pick('{"PELA MANHÃ","APÓS 14H","NA PORTARIA","COM AGENDAMENTO","NO DEPÓSITO DOS FUNDOS"}', s, 106, dp.i) end,
         case when orvex_demo.r(s, 107, dp.i) < 0.2 then 'PEDIDO VIA REPRESENTANTE' end,
         case when orvex_demo.r(s, 108, dp.i) < 0.5 then 480 + 30 * orvex_demo.ri(s, 109, dp.i, 0, 16) end,
         case when orvex_demo.r(s, 108, dp.i) < 0.5 then 480 + 30 * orvex_demo.ri(s, 109, dp.i, 0, 16) + orvex_demo.ri(s, 110, dp.i, 10, 60) end,
         null
    from demo_pedido dp;

  -- Items: 1..9 per order (5 on average); item 1 never labelled, so an order has an unlabelled
  -- item unless its situation is 8. Measures cover every unit/weight/shipping variant.
  insert into orvex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido,
                                     quantidade_peso, peso_medio_estoque, tipo_unidade_medida, valor_unitario, expedido, modo_embarque, rotulo)
  select dp.i * 10 + k, dp.i, pr.sequencial_produto, q.qtd,
         case when q.exp = 1 then case when q.v < 0.5 then q.qtd when q.v < 0.7 then round(q.qtd * 0.8, 3) when q.v < 0.85 then 0 end end,
         case when q.exp = 1 then case when q.w < 0.6 then round(q.qtd * pr.peso_liquido * (0.95 + q.v / 10), 3) when q.w < 0.8 then 0 end end,
         case when q.w < 0.4 then round(pr.peso_liquido * (0.9 + q.w / 2), 4) end,
         case when q.v > 0.95 then null when pr.codigo_unidade_medida = 'KG' then 'KG' else 'U' end,
         round(pr.preco_venda * (0.9 + q.w / 5), 4),
         q.exp,
         case when q.v < 0.2 then 'B' when q.v < 0.8 then 'N' end,
         case when dp.cat = 8 or (k > 1 and q.w > 0.9) then 'ETQ' || (dp.i * 10 + k) end
    from demo_pedido dp
    cross join lateral generate_series(1, orvex_demo.ri(s, 120, dp.i, 1, 9)) k
    join orvex_ven.produto pr on pr.sequencial_produto = orvex_demo.ri(s, 121, dp.i * 10 + k, 1, nprod)
    cross join lateral (select case when pr.codigo_unidade_medida = 'KG' then round((5 + orvex_demo.r(s, 122, dp.i * 10 + k) * 400)::numeric, 3)
                                    else orvex_demo.ri(s, 122, dp.i * 10 + k, 1, 60)::numeric end as qtd,
                               case when orvex_demo.r(s, 123, dp.i * 10 + k) < 0.3 then 1 when orvex_demo.r(s, 123, dp.i * 10 + k) < 0.9 then 0 end as exp,
                               orvex_demo.r(s, 124, dp.i * 10 + k)::numeric as v,
                               orvex_demo.r(s, 125, dp.i * 10 + k)::numeric as w) q;

  update orvex_ven.pedido p set valor = t.v
    from (select sequencial_pedido, round(sum(coalesce(quantidade, 0) * valor_unitario), 2) v from orvex_ven.item_pedido group by 1) t
   where t.sequencial_pedido = p.sequencial_pedido;

  -- Integration rows of sent orders.
  insert into orvex_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)
  select dp.i, dp.i, dp.letra, case when dp.cat = 15 then 'P' else 'E' end,
         case p.layout_exportacao_dados
              when 1 then 'PED' || to_char(dp.emissao, 'DDMMYYYY') || '_1' || lpad((dp.i % 60)::text, 2, '0') || '00.txt'
              when 2 then 'PED' || to_char(dp.emissao, 'DDMMYYYY') || '_1' || lpad((dp.i % 60)::text, 2, '0') || '00.xls'
              when 3 then p.caminho_gravacao_arquivo_exp || '/REMESSA_PEDIDO-' || to_char(dp.emissao, 'DD-MM-YYYY') || '.txt'
              when 4 then 'API'
              else p.caminho_gravacao_arquivo_exp || '/Pedido-' || to_char(dp.emissao, 'DD-MM-YYYY') || '.txt' end
    from demo_pedido dp join orvex_ven.parametros p on p.codigo_empresa = dp.c
   where dp.cat in (4, 5, 6, 12, 13, 15);

  insert into orvex_ven.cliente_integracao (id_cliente_integracao, codigo_cliente, situacao_integracao, nome_arquivo)
  select row_number() over (order by cli), cli, case when cli % 4 = 0 then 'P' else 'E' end, 'CLI' || to_char(d - 5, 'DDMMYYYY') || '_101500.xls'
    from (select distinct cli from demo_pedido where c = 2 and cat in (4, 5, 6)) x;

  -- ------------------------------------------------------------ routed returns and loads
  -- Per company: return c*10+1 with the open load c*100+1 (situation 12) and return c*10+2 with
  -- the shipped and invoiced load c*100+2 (situation 13).
  insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao, nome_arquivo, arquivo)
  select c * 10 + k, c, d - 3 + k + interval '9 hours' + (c * 7 || ' minutes')::interval, 'F',
         case c when 2 then 'WSVisilog.txt' when 4 then 'Retorno Integração RAVEX' when 3 then 'RETORNO_PATHFIND_' || (c * 10 + k) || '.txt'
                else 'ROTAS_ROADNET_' || (c * 10 + k) || '.txt' end,
         case when c in (1, 3, 5) then convert_to('ROTA;KM;SEQ;DATA;PEDIDO;ROTA;X;Y' || chr(13) || chr(10), 'LATIN1') end
    from generate_series(1, 5) c, generate_series(1, 2) k;

  insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa, id_retorno_roteirizador, situacao, exportacao, expedido, faturado, liberado,
                                  valor_frete, possui_romaneio_transbordo, km_inicial, km_final, vale, sobra, em_expedicao, impresso_faturamento,
                                  impresso_estoque, nao_possui_bo, nao_possui_cheque, pagar_descarga, pagar_entrega, despesa_adicional_frete,
                                  expedicao_palm, tipo_transporte, local_expedicao, codigo_modalidade_frete, frete, data, data_saida, hora_saida,
                                  usuario_visto, codigo_veiculo, placa_veiculo, sequencial_transportadora, valor_pedagio, codigo_motorista,
                                  codigo_entregador, status_monitoramento)
  select c * 100 + k, c, c * 10 + k, 'A', 0, case when k = 2 then 1 else 0 end, case when k = 2 then 1 else 0 end, 1,
         0, 0, 0, 80 + c * 13 + k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'PR', 'L', '1', 'E',
         d - 3 + k, d - 2 + k, '07:30', 'postgres', e.codigo_equipamento, e.numero_placa,
         (select codigo_proprietario from orvex_fro.proprietario where codigo_proprietario = e.codigo_proprietario and codigo_proprietario <= 3),
         case when k = 1 then 0 else 12.8 end, c, case when c % 2 = 0 then c + 1 end, 0
    from generate_series(1, 5) c cross join generate_series(1, 2) k
    join orvex_fro.equipamento e on e.codigo_equipamento = c + k * 5 - 5 + (case when c + k * 5 - 5 in (7, 14) then 1 else 0 end);

  update orvex_ven.pedido p
     set sequencial_romaneio = dp.c * 100 + case when dp.cat = 12 then 1 else 2 end,
         ordem_carregamento = case when dp.j > 20 then 1 else 2 end,
         usuario_inclusao_romaneio = 'postgres', data_inclusao_romaneio = d - 3 + case when dp.cat = 12 then 1 else 2 end
    from demo_pedido dp
   where dp.i = p.sequencial_pedido and dp.cat in (12, 13);

  insert into orvex_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa, placa,
                                                     ordem_carregamento, sequencial_pedido)
  select p.sequencial_pedido, r.id_retorno_roteirizador, p.codigo_empresa, r.placa_veiculo, p.ordem_carregamento, p.sequencial_pedido
    from orvex_ven.pedido p join orvex_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio;

  -- Invoices of the shipped loads and of the invoiced orders.
  insert into orvex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio, numero, serie, data_emissao,
                                    peso_bruto, peso_liquido, valor_total, quantidade_volumes)
  select p.sequencial_pedido, p.codigo_empresa, p.sequencial_pedido, r.sequencial_romaneio, 100000 + p.sequencial_pedido, '1',
         coalesce(p.data_faturamento, d), w.peso * 1.05, w.peso, p.valor, w.vol
    from orvex_ven.pedido p
    left join orvex_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio and r.faturado = 1
    cross join lateral (select round(sum(coalesce(it.quantidade, 0) * coalesce(pr.peso_liquido, 0)), 3) as peso, sum(coalesce(it.quantidade, 0)) as vol
                          from orvex_ven.item_pedido it join orvex_ven.produto pr on pr.sequencial_produto = it.sequencial_produto
                         where it.sequencial_pedido = p.sequencial_pedido) w
   where p.sequencial_pedido <= 200 and (r.sequencial_romaneio is not null or p.situacao = 'F');
  insert into orvex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, numero, serie, chave_acesso, situacao, data_emissao)
  select n.sequencial_nota_saida, n.codigo_empresa, n.sequencial_nota_saida, n.numero, n.serie,
         '35' || to_char(n.data_emissao, 'YYMM') || orvex.so_numero(e.cgc) || '55001' || lpad(n.numero::text, 9, '0') || '1' || lpad((n.numero * 7 % 100000000)::text, 8, '0') || '0',
         'A', n.data_emissao
    from orvex_mat.nota_saida n join orvex_fis.empresa e on e.codigo_empresa = n.codigo_empresa;
  insert into orvex_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, valor_unitario, quantidade_volumes)
  select it.sequencial_item_pedido, n.id_nota_fiscal, pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, it.valor_unitario, it.quantidade
    from orvex_nfe.nota_fiscal n
    join orvex_ven.item_pedido it on it.sequencial_pedido = n.sequencial_nota_saida
    join orvex_ven.produto pr on pr.sequencial_produto = it.sequencial_produto;
  insert into orvex_fis.cte (id_cte, codigo_empresa, numero, serie, data_emissao, valor_total, situacao)
  select r.sequencial_romaneio, r.codigo_empresa, 5000 + r.sequencial_romaneio, '1', r.data_saida, 350 + r.codigo_empresa * 10, 'A'
    from orvex_ven.romaneio r where r.faturado = 1;
  insert into orvex_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) select id_cte, id_cte, id_cte from orvex_fis.cte;
  insert into orvex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
  select n.sequencial_nota_saida, n.sequencial_romaneio, n.sequencial_pedido, n.sequencial_nota_saida
    from orvex_mat.nota_saida n where n.sequencial_romaneio is not null;

  -- A Visilog inconsistency left by an earlier import.
  insert into orvex_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, sequencial_pedido, descricao_inconsistencia,
                                                       codigo_empresa, data_importacao, placa)
  values (1, 201, 0, 'Veículo não cadastrado.', 2, d - 2, 'ZZZ9Z99');

  -- ------------------------------------------------------------ integration console (monitoring platforms on loopback)
  insert into orvex_mat.integracao_api (id_integracao_api, nome, dominio, usuario, senha) values
    (1, 'RAVEX 2.0', null, 'integracao@boamesa.com.br', 'ravex-demo'),
    (2, 'PATHFIND MONITORAMENTO', 'OPBOAMESA', 'boamesa', '6f1c2a9e-demo'),
    (3, 'TRAFEGUS', null, 'boamesa', 'trafegus-demo');
  insert into orvex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure, ponteiro_integracao)
  select row_number() over (order by a, n), a, n, u, case when n = 'obterRotas' then to_char(d - 1, 'DD/MM/YYYY') || ' 00:00:00' end
    from (values
      (1, 'Authenticate', 'http://127.0.0.1:18080/ravex/token'),
      (1, 'enviarGrupoReferencia', 'http://127.0.0.1:18080/ravex/api/grupo-referencia'),
      (1, 'enviarPontoReferencia', 'http://127.0.0.1:18080/ravex/api/ponto-referencia'),
      (1, 'enviarProdutos', 'http://127.0.0.1:18080/ravex/api/produto'),
      (1, 'enviarPedido', 'http://127.0.0.1:18080/ravex/api/pedido'),
      (1, 'enviarItensPedido', 'http://127.0.0.1:18080/ravex/api/pedido/:id_pedido/item'),
      (1, 'enviarTipoVeiculo', 'http://127.0.0.1:18080/ravex/api/tipo-veiculo'),
      (1, 'localizarTransportadora', 'http://127.0.0.1:18080/ravex/api/transportadora/'),
      (1, 'enviarVeiculo', 'http://127.0.0.1:18080/ravex/api/veiculo'),
      (1, 'obterRotas', 'http://127.0.0.1:18080/ravex/api/roteirizacao/rotas?'),
      (1, 'obterItensRota', 'http://127.0.0.1:18080/ravex/api/roteirizacao/rotas/:id_rota/itens'),
      (1, 'cancelarRota', 'http://127.0.0.1:18080/ravex/api/roteirizacao/:roteiro_integracao_ravex/cancelar'),
      (1, 'cancelarPedido', 'http://127.0.0.1:18080/ravex/api/roteirizacao/:roteiro_integracao_ravex/pedidos/cancelar'),
      (1, 'localizarViagemFaturadaIdentificador', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/identificador/'),
      (1, 'enviarViagemFaturada', 'http://127.0.0.1:18080/ravex/api/viagem-faturada'),
      (1, 'localizarEntrega', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido'),
      (1, 'enviarEntregas', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega'),
      (1, 'enviarNotasFiscais', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota'),
      (1, 'enviarItensNotasFiscais', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota/:id_integracao_monitoramento_nota/item'),
      (1, 'cancelarViagemFaturada', 'http://127.0.0.1:18080/ravex/api/viagem-faturada/:id_viagem_monitoramento/cancelar'),
      (2, 'Authenticate', 'http://127.0.0.1:18080/pathfind/login'),
      (2, 'confirmarCarregamento', 'http://127.0.0.1:18080/pathfind/carregamento'),
      (2, 'consultarliberacaoViagem', 'http://127.0.0.1:18080/pathfind/rota/:idRoute/liberacao'),
      (2, 'liberarViagem', 'http://127.0.0.1:18080/pathfind/rota/:idRoute/liberacao'),
      (2, 'consultaliberacaoViagem', 'http://127.0.0.1:18080/pathfind/rota/:idRoute/liberacao'),
      (2, 'reverterliberacaoViagem', 'http://127.0.0.1:18080/pathfind/rota/:idRoute/reverter'),
      (2, 'cancelarRota', 'http://127.0.0.1:18080/pathfind/rota/:roteiro_integracao_ravex/cancelar'),
      (2, 'cancelarPedido', 'http://127.0.0.1:18080/pathfind/rota/:roteiro_integracao_ravex/pedidos/cancelar'),
      (3, 'Authenticate', 'http://127.0.0.1:18080/trafegus/'),
      (3, 'BuscarVeiculo', 'http://127.0.0.1:18080/trafegus/veiculo/'),
      (3, 'EnviarVeiculo', 'http://127.0.0.1:18080/trafegus/veiculo'),
      (3, 'BuscarMotorista', 'http://127.0.0.1:18080/trafegus/motorista/'),
      (3, 'EnviarMotorista', 'http://127.0.0.1:18080/trafegus/motorista'),
      (3, 'BuscarAjudante', 'http://127.0.0.1:18080/trafegus/ajudante/'),
      (3, 'AtalizarAjudante', 'http://127.0.0.1:18080/trafegus/ajudante/'),
      (3, 'InserirViagem', 'http://127.0.0.1:18080/trafegus/viagem'),
      (3, 'AtualizarViagem', 'http://127.0.0.1:18080/trafegus/viagem/:idviagem/status'),
      (3, 'cancelarRota', 'http://127.0.0.1:18080/trafegus/rota/:roteiro_integracao_ravex/cancelar'),
      (3, 'cancelarPedido', 'http://127.0.0.1:18080/trafegus/rota/:roteiro_integracao_ravex/pedidos/cancelar')) x(a, n, u);
  insert into orvex_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
                                        json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  select 1, id_integracao_recurso, to_char(d - 1, 'DD/MM/YYYY') || ' 00:00:00', 'Rotas finalizada e Concluído INCLUSÃO', '', 'Integração Concluida',
         '{}', '{"success":true,"data":[]}', '{"success":true,"data":[]}', 0
    from orvex_mat.integracao_recurso where id_integracao_api = 1 and nome_recurso = 'obterRotas';

  -- ------------------------------------------------------------ trip mode (monitoring status 0 everywhere)
  -- PathFind: the orders of company 3's open load 301 carry the platform's route and one POI each.
  update orvex_ven.pedido set rota_monitoramento_id = 'PF-ROTA-301', rota_monitoramento_codigo = '301',
                              rota_monitoramento_poi = 'POI-' || sequencial_pedido
   where sequencial_romaneio = 301;
  -- Ravex: company 4's invoiced load 402 and Trafegus: company 2's invoiced load 202 (driver and
  -- a delivery assistant) start with no platform id; the delivery clients of load 402 are the
  -- platform's reference points already, so its deliveries can be looked up by them.
  update orvex_fin.cliente c set id_integracao_ravex = 'PR-' || c.codigo_cliente
   where c.codigo_cliente in (select coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
                                from orvex_ven.pedido p where p.sequencial_romaneio = 402);

  -- ------------------------------------------------------------ failed calls for the integration console
  -- One of each platform, yesterday, each kept with the command that logged it; the sandbox
  -- answers them all again, so that "Reenviar" on them succeeds.
  create temporary table demo_falha on commit drop as
  select * from (values
    (2, 1, 'enviarPedido', '09:12:05', 'Envio de Pedido Pendente INCLUSÃO', '121', 'Integração Pendente (Servidor)',
     '{"numero":"121","unidadeId":"15"}', '{"success":false,"message":"Serviço temporariamente indisponível"}',
     'Envia Pedido', 4, 'PEDIDO', '121'),
    (3, 1, 'enviarTipoVeiculo', '09:40:31', 'Envio de Tipo Veículo Pendente INCLUSÃO', '0', 'ERRO DESCONHECIDO',
     '{"nome":"TOCO","peso":"25","cubagem":"8000","tara":"3400","descricao":"","ehCavalo":false}',
     'HTTP 502: Bad Gateway', 'Envia Carga', 4, 'VEICULO', '4'),
    (4, 1, 'obterRotas', '10:05:00', 'Atualização de Rotas Pendente INCLUSÃO', '0', 'Integração Pendente (Cliente)',
     '{}', '{"success":false,"message":"Token expirado"}', 'Processa Retorno', 4, 'EMPRESA', '4'),
    (5, 3, 'InserirViagem', '11:20:48', 'Envio de viagem INCLUSÃO', '202', 'Integração Pendente (Cliente)',
     '{"viagem":[{"viag_codigo_externo":"202"}]}', '{"error":true,"mensagem":"Rota não cadastrada para a origem"}',
     'Envia', 2, 'ROMANEIO', '202'),
    (6, 2, 'confirmarCarregamento', '14:02:17', 'Confirmação de Careregamento Pendente INCLUSÃO', '301',
     'Integração Pendente (Servidor)', '{"pois":["POI-301"]}', '<html><body><h1>503 Service Unavailable</h1></body></html>',
     'Envia', 3, 'ROMANEIO', '301')) x(id, api, recurso, hora, identificador, chave, situacao, envio, retorno, comando, empresa,
                                    tipo_assunto, assunto);
  insert into orvex_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
                                        json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  select f.id, r.id_integracao_recurso, to_char(d - 1, 'DD/MM/YYYY') || ' ' || f.hora, f.identificador, f.chave, f.situacao,
         f.envio, f.retorno, f.retorno, 1
    from demo_falha f join orvex_mat.integracao_recurso r on r.id_integracao_api = f.api and r.nome_recurso = f.recurso;
  insert into orvex_mat.integracao_log_comando (id_integracao_log, comando, codigo_empresa, tipo_assunto, assunto)
  select id, comando, empresa, tipo_assunto, assunto from demo_falha;

  -- SEFAZ could not be reached for the company clients of three pending orders of company 1.
  insert into orvex_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta, tipo_ocorrencia,
                                            historico, data_criacao, usuario)
  select row_number() over (order by p.sequencial_pedido), c.codigo_cliente, d - 1 + interval '8 hours', 'Z', 0,
         'Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.',
         d - 1 + interval '8 hours', 'postgres'
    from (select distinct on (coalesce(p.codigo_cliente_remessa, p.codigo_cliente)) p.*
            from orvex_ven.pedido p join orvex_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
           where p.codigo_empresa = 1 and p.situacao_sintegra = 'N' and c.tipo_pessoa = 'J'
           order by coalesce(p.codigo_cliente_remessa, p.codigo_cliente), p.sequencial_pedido) p
    join orvex_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
   order by p.sequencial_pedido
   limit 3;

  -- ------------------------------------------------------------ sequences past the generated keys
  perform setval('orvex_ven.sq_romaneio', 10000);
  perform setval('orvex_ven.sq_retorno_roteirizador', 1000);
  perform setval('orvex_ven.sq_retorno_roteirizador_pedido', greatest(npd, 1000) + 1);
  perform setval('orvex_ven.sq_retorno_roteirizador_incon', 1000);
  perform setval('orvex_ven.sq_pedido_integracao', greatest(npd, 1000) + 1);
  perform setval('orvex_ven.sq_cliente_integracao', greatest(ncl, 1000) + 1);
  perform setval('orvex_mat.sq_integracao_log', 1000);
  perform setval('orvex_fin.sq_cidade', 100000);
  perform setval('orvex_fin.sq_ocorrencia_cliente', 1000);
end $$;
