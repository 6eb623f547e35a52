create schema if not exists orvex_demo; create or replace procedure orvex_demo.gera_dados(p_seed numeric, p_pedidos numeric) language plpgsql as $$ begin null; end $$;
