-- Routines of the ERP. Naming rule: the package routine SCHEMA.PKG_X.ROUTINE is
-- schema.pkg_x_routine; a stand-alone routine keeps its name.

-- One row, so that "SELECT ... FROM DUAL" works.
create view public.dual as select 'X'::varchar(1) as dummy;

-- ---------------------------------------------------------------- clock

-- The server clock the library reads. Oracle's SYSDATE: constant within a statement, whole
-- seconds (truncated). A session may pin it with orvex.fixa_sysdate.
create or replace function orvex.sysdate() returns timestamp(0)
language sql stable as $$
  select coalesce(nullif(current_setting('orvex.sysdate_fixa', true), '')::timestamp(0),
                  date_trunc('second', statement_timestamp())::timestamp(0))
$$;

-- Pins the clock of this session only; NULL unpins it. Lasts until unpinned or the session ends
-- (a rolled-back transaction takes the pin back with it, as any session setting).
create or replace procedure orvex.fixa_sysdate(p_data timestamp)
language plpgsql as $$
begin
  perform set_config('orvex.sysdate_fixa', coalesce(date_trunc('second', p_data)::text, ''), false);
end $$;

-- ---------------------------------------------------------------- user and company

-- Oracle's UID: a number for the session's user.
create or replace function orvex.uid() returns numeric
language sql stable as $$
  select oid::text::numeric from pg_roles where rolname = session_user
$$;

-- Oracle's USER: the login, which SET ROLE does not change.
create or replace function orvex.usuario() returns text
language sql stable as $$ select session_user::text $$;

-- 1 when the session's user (login or role taken) may see the company, else 0.
create or replace function orvex.permissao_empresa(p_codigo_empresa numeric) returns numeric
language sql stable security definer set search_path = pg_catalog as $$
  select case when exists (select 1 from orvex.usuario_empresa u
                            where u.codigo_empresa = p_codigo_empresa
                              and u.usuario in (session_user, current_user)) then 1 else 0 end::numeric
$$;

-- The current company of the session (PKG_ORVEX.SET_EMPRESA / Get_Empresa); NULL until set.
create or replace procedure orvex.pkg_orvex_set_empresa(p_codigo_empresa numeric)
language plpgsql as $$
begin
  perform set_config('orvex.empresa', coalesce(p_codigo_empresa::text, ''), false);
end $$;

create or replace function orvex.pkg_orvex_get_empresa() returns numeric
language sql stable as $$
  select nullif(current_setting('orvex.empresa', true), '')::numeric
$$;

-- The session's language and formats: dates typed as dd/mm/yyyy convert both ways.
create or replace procedure orvex.set_nls_parameters()
language plpgsql as $$
begin
  perform set_config('DateStyle', 'ISO, DMY', false);
  perform set_config('IntervalStyle', 'postgres', false);
  perform set_config('extra_float_digits', '1', false);
  perform set_config('orvex.nls_language', 'BRAZILIAN PORTUGUESE', false);
  perform set_config('orvex.nls_date_format', 'DD/MM/YYYY', false);
end $$;

-- ---------------------------------------------------------------- text helpers

-- The digits of the text; NULL when there are none (Oracle has no empty text).
create or replace function orvex.so_numero(p_texto text) returns text
language sql immutable parallel safe as $$
  select nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- The user-facing wording of a raw error message: the first known pattern that matches
-- (lowest prioridade, then id), its captures put in for \1..\9; the raw text otherwise.
create or replace function orvex.pkg_erro_mensagem_erro(p_mensagem text) returns text
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
  r record;
  cap text[];
  res text;
begin
  if p_mensagem is null then
    return null;
  end if;
  for r in select padrao, mensagem from orvex.mensagem_erro order by prioridade, id_mensagem_erro loop
    cap := regexp_match(p_mensagem, r.padrao, 'i');
    if cap is not null then
      res := r.mensagem;
      for i in 1 .. least(coalesce(array_length(cap, 1), 0), 9) loop
        res := replace(res, '\' || i, coalesce(cap[i], ''));
      end loop;
      return res;
    end if;
  end loop;
  return p_mensagem;
end $$;

-- The entity's telephone as "(ddd) number". p_tipo: NULL or 1 main phone, 2 mobile, 3 fax;
-- when the wanted one is missing, the first of phone, mobile, fax that exists.
create or replace function orvex_ven.pkg_entidade_telefone_entidade(p_id_entidade numeric, p_tipo numeric)
returns text language sql stable as $$
  select case when fone is null then null
              when e.ddd is null then fone
              else '(' || e.ddd || ') ' || fone end
    from orvex_ven.entidade e,
         lateral (select coalesce(case coalesce(p_tipo, 1) when 2 then e.celular when 3 then e.fax else e.telefone end,
                                  e.telefone, e.celular, e.fax) as fone) f
   where e.id_entidade = p_id_entidade
$$;

-- Text describing a vehicle: denomination, model and plate.
create or replace function orvex_fro.descricao_equipamento(p_codigo_equipamento numeric)
returns text language sql stable as $$
  select nullif(concat_ws(' - ', d.descricao, m.descricao, e.numero_placa), '')
    from orvex_fro.equipamento e
    left join orvex_fro.denominacao d on d.codigo_denominacao = e.codigo_denominacao
    left join orvex_fro.modelo m on m.codigo_modelo = e.codigo_modelo
   where e.codigo_equipamento = p_codigo_equipamento
$$;

-- ---------------------------------------------------------------- accounting inconsistencies

-- Records the inconsistencies the accounting left pending in this session.
create or replace procedure orvex_fis.pkg_inconsistencia_contabil_grava_inconsistencia()
language plpgsql as $$
begin
  insert into orvex_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from orvex_fis.inconsistencia_contabil_pendente;
end $$;

-- Clears this session's pending list.
create or replace procedure orvex_fis.pkg_inconsistencia_contabil_zera_inconsistencia()
language plpgsql as $$
begin
  delete from orvex_fis.inconsistencia_contabil_pendente;
end $$;

-- ---------------------------------------------------------------- loads

-- Undoes an imported route return: unties the orders of its loads, deletes their toll
-- expenses, the return's detail and inconsistency rows, the loads and the register row.
-- Refuses when a load was already shipped or invoiced: then nothing is undone and the reason
-- is left in INCONSISTENCIAS of the register row (the caller judges by whether the row survived).
create or replace procedure orvex_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador numeric)
language plpgsql as $$
declare
  cargas numeric[];
  motivo text;
begin
  perform 1 from orvex_ven.retorno_roteirizador
   where id_retorno_roteirizador = p_id_retorno_roteirizador for update;
  if not found then
    raise exception 'Retorno do roteirizador % não encontrado.', p_id_retorno_roteirizador
      using errcode = 'no_data_found';
  end if;

  select array_agg(distinct c order by c) into cargas from (
    select r.sequencial_romaneio as c from orvex_ven.romaneio r
     where r.id_retorno_roteirizador = p_id_retorno_roteirizador
    union
    select p.sequencial_romaneio from orvex_ven.retorno_roteirizador_pedido d
      join orvex_ven.pedido p on p.sequencial_pedido = d.sequencial_pedido
      join orvex_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio
     where d.id_retorno_roteirizador = p_id_retorno_roteirizador) x;
  cargas := coalesce(cargas, '{}');

  perform 1 from orvex_ven.romaneio where sequencial_romaneio = any (cargas) for update;

  select string_agg(m, chr(13) || chr(10) order by n, m) into motivo from (
    select r.sequencial_romaneio as n, 'Romaneio ' || r.sequencial_romaneio || ' já foi expedido.' as m
      from orvex_ven.romaneio r
     where r.sequencial_romaneio = any (cargas) and (r.expedido = 1 or r.em_expedicao = 1)
    union all
    select r.sequencial_romaneio, 'Romaneio ' || r.sequencial_romaneio || ' já foi faturado.'
      from orvex_ven.romaneio r
     where r.sequencial_romaneio = any (cargas)
       and (r.faturado = 1
            or exists (select 1 from orvex_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio)
            or exists (select 1 from orvex_mat.nota_saida n join orvex_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido
                        where p.sequencial_romaneio = r.sequencial_romaneio))) x;

  if motivo is not null then
    update orvex_ven.retorno_roteirizador
       set inconsistencias = 'A rota não pode ser desfeita: ' || motivo
     where id_retorno_roteirizador = p_id_retorno_roteirizador;
    return;
  end if;

  update orvex_ven.pedido
     set sequencial_romaneio = null, ordem_carregamento = null,
         usuario_inclusao_romaneio = null, data_inclusao_romaneio = null
   where sequencial_romaneio = any (cargas);
  delete from orvex_fro.item_lancamento_despesa i
   using orvex_fro.lancamento_despesa l
   where i.sequencial_controle = l.sequencial_controle and l.sequencial_romaneio = any (cargas);
  delete from orvex_fro.lancamento_despesa where sequencial_romaneio = any (cargas);
  delete from orvex_ven.retorno_roteirizador_inconsis where sequencial_romaneio = any (cargas);
  delete from orvex_ven.retorno_roteirizador_pedido where id_retorno_roteirizador = p_id_retorno_roteirizador;
  delete from orvex_fis.cte_viagem_pedido v using orvex_fis.cte_viagem c
   where v.id_cte_viagem = c.id_cte_viagem and c.sequencial_romaneio = any (cargas);
  delete from orvex_fis.cte_viagem where sequencial_romaneio = any (cargas);
  delete from orvex_ven.romaneio where sequencial_romaneio = any (cargas);
  delete from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = p_id_retorno_roteirizador;
end $$;

-- Renumbers the loading order of a load's orders 1..n, keeping their relative order: the
-- stop order of the latest return detail row of each order, else its own loading order,
-- then the order number.
create or replace procedure orvex_ven.pkg_romaneio_ajusta_sequencia_pedidos(p_sequencial_romaneio numeric)
language plpgsql as $$
begin
  update orvex_ven.pedido p
     set ordem_carregamento = n.ordem
    from (select x.sequencial_pedido,
                 row_number() over (order by coalesce(x.ordem_retorno, x.ordem_pedido) nulls last,
                                             x.sequencial_pedido) as ordem
            from (select p2.sequencial_pedido, p2.ordem_carregamento as ordem_pedido,
                         (select d.ordem_carregamento from orvex_ven.retorno_roteirizador_pedido d
                           where d.sequencial_pedido = p2.sequencial_pedido
                           order by d.id_retorno_roteirizador_pedido desc limit 1) as ordem_retorno
                    from orvex_ven.pedido p2
                   where p2.sequencial_romaneio = p_sequencial_romaneio) x) n
   where p.sequencial_pedido = n.sequencial_pedido
     and p.ordem_carregamento is distinct from n.ordem;
end $$;

-- ---------------------------------------------------------------- own login: role password

-- PostgreSQL's SET ROLE takes no password; the library's own login calls this first and
-- takes the role only when it returns. The hash is salted sha256 kept in orvex.senha_papel.
create or replace function orvex.confere_senha_papel(papel text, senha text) returns void
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
  r record;
begin
  select s.salt, s.hash into r from orvex.senha_papel s where s.papel = lower(confere_senha_papel.papel);
  if not found or senha is null
     or encode(sha256(convert_to(r.salt || senha, 'UTF8')), 'hex') <> r.hash then
    raise exception 'senha inválida ou ausente para o papel %', upper(papel)
      using errcode = 'invalid_password';
  end if;
end $$;
