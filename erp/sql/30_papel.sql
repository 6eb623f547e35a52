-- The role the library's statements run under. Cluster-wide, so created only once.
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'orvex_user') then
    create role orvex_user nologin;
  end if;
end $$;

do $$
declare
  s text;
begin
  foreach s in array array['orvex','orvex_ven','orvex_fis','orvex_fin','orvex_mat','orvex_fro','orvex_nfe','orvex_rh'] loop
    execute format('grant usage on schema %I to orvex_user', s);
    execute format('grant select, insert, update, delete on all tables in schema %I to orvex_user', s);
    execute format('grant usage, select on all sequences in schema %I to orvex_user', s);
    execute format('grant execute on all functions in schema %I to orvex_user', s);
    execute format('grant execute on all procedures in schema %I to orvex_user', s);
  end loop;
end $$;
grant select on public.dual to orvex_user;

-- Session tables are reached through their views only; rights and password hashes are read-only.
revoke all on orvex.clausula_in_sessao, orvex.orvex_session_sessao,
              orvex_fis.inconsistencia_contabilizacao_sessao, orvex_fis.inconsistencia_pendente_sessao,
              orvex.senha_papel from orvex_user;
revoke insert, update, delete on orvex.usuario_empresa, orvex.mensagem_erro from orvex_user;
