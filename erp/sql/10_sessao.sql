-- Per-session state. The ERP keeps the key list, the host's session parameters and the
-- accounting inconsistencies in session-private tables, and the current company and the
-- pinned clock in package variables. Here: unlogged base tables tagged with a session id,
-- security-barrier views that show only the caller's rows, and session settings.

-- A backend pid alone is reused; pid plus backend start time is not. Security definer: after
-- SET ROLE the statistics hide the start time of the session's own backend.
create or replace function orvex.sessao_calcula() returns text
language sql stable security definer set search_path = pg_catalog as $$
  select pg_backend_pid()::text || '.' ||
         (extract(epoch from a.backend_start) * 1000000)::bigint::text
    from pg_stat_get_activity(pg_backend_pid()) a
$$;

-- Ids of every live session; needs to see other users' backends, hence security definer.
create or replace function orvex.sessoes_vivas() returns text[]
language sql stable security definer set search_path = pg_catalog as $$
  select coalesce(array_agg(a.pid::text || '.' || (extract(epoch from a.backend_start) * 1000000)::bigint::text), '{}')
    from pg_stat_get_activity(null) a
   where a.backend_start is not null
$$;

create unlogged table orvex.clausula_in_sessao (
  sessao    text not null,
  chave     numeric(15),
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
create index clausula_in_sessao_chave on orvex.clausula_in_sessao (sessao, chave);

create unlogged table orvex.orvex_session_sessao (
  sessao   text not null,
  name     varchar(200) not null,
  c_value  varchar(4000),
  n_value  numeric
);
create index orvex_session_sessao_name on orvex.orvex_session_sessao (sessao, name);

create unlogged table orvex_fis.inconsistencia_contabilizacao_sessao (
  sessao          text not null,
  codigo_empresa  numeric(15),
  data            timestamp(0),
  chave           varchar(100),
  especie         varchar(20),
  documento       varchar(50),
  descricao_erro  varchar(4000)
);
create index inconsistencia_contabilizacao_sessao_idx on orvex_fis.inconsistencia_contabilizacao_sessao (sessao);

-- What the accounting left pending in this session, waiting for grava_inconsistencia.
create unlogged table orvex_fis.inconsistencia_pendente_sessao (like orvex_fis.inconsistencia_contabilizacao_sessao);
create index inconsistencia_pendente_sessao_idx on orvex_fis.inconsistencia_pendente_sessao (sessao);

-- Rows of ended sessions go when a new session first asks for its id. SKIP LOCKED: never wait
-- on a cleaner still inside its transaction; a failure (read-only transaction) is no error.
create or replace function orvex.limpa_sessoes_mortas() returns void
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
  vivas text[] := orvex.sessoes_vivas();
begin
  delete from orvex.clausula_in_sessao where ctid in
    (select ctid from orvex.clausula_in_sessao where sessao <> all (vivas) for update skip locked);
  delete from orvex.orvex_session_sessao where ctid in
    (select ctid from orvex.orvex_session_sessao where sessao <> all (vivas) for update skip locked);
  delete from orvex_fis.inconsistencia_contabilizacao_sessao where ctid in
    (select ctid from orvex_fis.inconsistencia_contabilizacao_sessao where sessao <> all (vivas) for update skip locked);
  delete from orvex_fis.inconsistencia_pendente_sessao where ctid in
    (select ctid from orvex_fis.inconsistencia_pendente_sessao where sessao <> all (vivas) for update skip locked);
exception when others then
  null;
end $$;

-- The caller's session id, cached in a session setting. A cached id of another pid (copied
-- by hand, or left by a pooler) is not trusted.
create or replace function orvex.sessao_atual() returns text
language plpgsql volatile as $$
declare
  v text := current_setting('orvex.sessao', true);
begin
  if v is null or v = '' or split_part(v, '.', 1) <> pg_backend_pid()::text then
    v := orvex.sessao_calcula();
    perform set_config('orvex.sessao', v, false);
    perform orvex.limpa_sessoes_mortas();
  end if;
  return v;
end $$;

alter table orvex.clausula_in_sessao alter column sessao set default orvex.sessao_atual();
alter table orvex.orvex_session_sessao alter column sessao set default orvex.sessao_atual();
alter table orvex_fis.inconsistencia_contabilizacao_sessao alter column sessao set default orvex.sessao_atual();
alter table orvex_fis.inconsistencia_pendente_sessao alter column sessao set default orvex.sessao_atual();

-- The names the library uses. Auto-updatable: SELECT, INSERT, UPDATE and DELETE work unchanged.
create view orvex.clausula_in with (security_barrier) as
  select chave, numero, data, caracter
    from orvex.clausula_in_sessao
   where sessao = (select orvex.sessao_atual());

create view orvex.orvex_session with (security_barrier) as
  select name, c_value, n_value
    from orvex.orvex_session_sessao
   where sessao = (select orvex.sessao_atual());

create view orvex_fis.inconsistencia_contabilizacao with (security_barrier) as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from orvex_fis.inconsistencia_contabilizacao_sessao
   where sessao = (select orvex.sessao_atual());

create view orvex_fis.inconsistencia_contabil_pendente with (security_barrier) as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from orvex_fis.inconsistencia_pendente_sessao
   where sessao = (select orvex.sessao_atual());
