#!/usr/bin/env python3
"""A company's month at once, through the command line as a scheduled run does it.

    scale_runs.py BUILD_DIR

On the generated benchmark company (PGHOST/PGUSER/PGDATABASE, company 1, the
server date pinned at BENCH_DATE), with the Roadnet layout and no SEFAZ call:

- the pending export (--all) of periods ending at BENCH_DATE chosen to hold
  about 10,000, 50,000 and 90,000 orders: time, peak memory of the process and
  its ratio to the bytes written (the goal: at most 4); the status rows are
  removed after each run, so each run finds its orders pending again;
- a dry-run import of Roadnet return files of about 1, 10 and 50 MB: time,
  peak memory and its ratio to the file's size, and how far the load sequence
  moved.

The ratios are of one run: memory against the bytes of the same run, time per
order or per line against the smallest run's. The server keeps its stock lock
settings (max_locks_per_transaction 64): the export claims its orders without
the lock table. Environment: SCALE_EXPORTS ("10000,50000,90000"),
SCALE_IMPORT_MB ("1,10,50"). Exits 1 when a run fails.
"""

import os
import resource
import subprocess
import sys
import tempfile
import time

DATE = os.environ.get("BENCH_DATE", "2024-03-15")
COMPANY = 1


def psql(sql):
    result = subprocess.run(["psql", "-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-c", sql],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"psql: {result.stderr.strip()}")
    return result.stdout.strip()


def measured(command):
    """Runs command; returns (exit status, seconds, peak resident KiB, stderr)."""
    started = time.monotonic()
    with tempfile.TemporaryFile() as err:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.monotonic() - started
        err.seek(0)
        text = err.read().decode("utf-8", "replace")
    return os.waitstatus_to_exitcode(status), seconds, usage.ru_maxrss, text


def first_day_for(orders):
    """The first day of a period ending at DATE holding about that many pending orders."""
    day = psql(f"""
        select to_char(d, 'dd/mm/yyyy') from (
          select p.data_emissao::date d, sum(count(*)) over (order by p.data_emissao::date desc) n
            from orvex_ven.pedido p
            join orvex_ven.parametros par on par.codigo_empresa = p.codigo_empresa
           where p.codigo_empresa = {COMPANY} and p.data_emissao < date '{DATE}' + 1
             and p.fechado = 1 and p.situacao = par.roteirizar_pedidos
             and coalesce(p.situacao_sintegra, 'N') <> 'B'
             and not exists (select 1 from orvex_ven.pedido_integracao i where i.sequencial_pedido = p.sequencial_pedido)
           group by 1) s
         where n >= {orders} order by d desc limit 1""")
    return day or "01/01/2000"


def exports(program, folder, sizes):
    print("export (Roadnet, --all)  orders  seconds  ms/order (x smallest)  peak MiB  written MiB  memory/written")
    base = None
    to_day = "/".join(reversed(DATE.split("-")))
    for size in sizes:
        status, seconds, peak, err = measured(
            [program, "export", "--company", str(COMPANY), "--from", first_day_for(size), "--to", to_day, "--all"])
        if status != 0:
            print(err, file=sys.stderr)
            raise RuntimeError(f"export of about {size} orders exited {status}")
        written = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder))
        orders = int(psql(f"select count(*) from orvex_ven.pedido_integracao where nome_arquivo like '{folder}/%'"))
        per_order = seconds * 1000 / max(orders, 1)
        base = base or per_order
        print(f"  {size:>22}  {orders:>6}  {seconds:7.1f}  {per_order:8.3f} ({per_order / base:4.2f})"
              f"  {peak / 1024:8.1f}  {written / 2**20:11.1f}  {peak * 1024 / max(written, 1):14.2f}")
        # The next run finds them pending again.
        psql(f"delete from orvex_ven.pedido_integracao where nome_arquivo like '{folder}/%'")
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))


def return_file(path, megabytes):
    """A Roadnet return of about that size: routes of 20 stops over the company's orders and plates."""
    orders = psql(f"select string_agg(sequencial_pedido::text, ',' order by sequencial_pedido) from orvex_ven.pedido"
                  f" where codigo_empresa = {COMPANY}").split(",")
    plates = psql("select string_agg(numero_placa, ',' order by codigo_equipamento) from orvex_fro.equipamento"
                  " where numero_placa is not null").split(",")
    lines = 0
    with open(path, "w", encoding="cp1252", newline="\r\n") as out:
        out.write("PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\n")
        size = 0
        while size < megabytes * 2**20:
            route, stop = divmod(lines, 20)
            line = (f"{plates[route % len(plates)]};{route % 900 + 10},5;{stop + 1};{DATE};"
                    f"{orders[lines % len(orders)]};{route + 1};35;812,40;\n")
            out.write(line)
            size += len(line) + 1
            lines += 1
    return lines


def imports(program, folder, sizes):
    print("import --dry-run (Roadnet)  MiB  lines  seconds  us/line (x smallest)  peak MiB  memory/file"
          "  load numbers taken")
    base = None
    for size in sizes:
        path = os.path.join(folder, f"Retorno_{size}MB.txt")
        lines = return_file(path, size)
        file_size = os.path.getsize(path)
        before = int(psql("select last_value from orvex_ven.sq_romaneio"))
        status, seconds, peak, err = measured([program, "import", "--company", str(COMPANY), path, "--dry-run"])
        after = int(psql("select last_value from orvex_ven.sq_romaneio"))
        os.remove(path)
        if status not in (0, 3):
            print(err, file=sys.stderr)
            raise RuntimeError(f"import of {size} MB exited {status}")
        per_line = seconds * 1e6 / lines
        base = base or per_line
        print(f"  {size:>27}  {lines:>7}  {seconds:7.1f}  {per_line:8.1f} ({per_line / base:4.2f})"
              f"  {peak / 1024:8.1f}  {peak * 1024 / file_size:11.2f}  {after - before:17}")


def main():
    build = sys.argv[1]
    program = os.path.join(build, "roteirizacao")
    sizes = [int(n) for n in os.environ.get("SCALE_EXPORTS", "10000,50000,90000").split(",")]
    megabytes = [int(n) for n in os.environ.get("SCALE_IMPORT_MB", "1,10,50").split(",")]
    database = os.environ["PGDATABASE"]
    print("locks per transaction:", psql("show max_locks_per_transaction"),
          " connections:", psql("show max_connections"))
    with tempfile.TemporaryDirectory(prefix="roteirizacao-scale.") as folder:
        os.chmod(folder, 0o755)
        saved = psql(f"select layout_exportacao_dados || '|' || coalesce(caminho_gravacao_arquivo_exp, '')"
                     f" from orvex_ven.parametros where codigo_empresa = {COMPANY}")
        psql(f"alter database {database} set orvex.sysdate_fixa = '{DATE} 14:20:00';"
             f" update orvex_ven.parametros set layout_exportacao_dados = 5,"
             f" caminho_gravacao_arquivo_exp = '{folder}' where codigo_empresa = {COMPANY};"
             " update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0;")
        try:
            exports(program, folder, sizes)
            imports(program, folder, megabytes)
        finally:
            layout, path = saved.split("|", 1)
            psql(f"alter database {database} reset orvex.sysdate_fixa;"
                 f" update orvex_ven.parametros set layout_exportacao_dados = {layout},"
                 f" caminho_gravacao_arquivo_exp = '{path}' where codigo_empresa = {COMPANY}")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print(f"scale_runs: {error}", file=sys.stderr)
        sys.exit(1)
