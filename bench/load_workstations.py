#!/usr/bin/env python3
"""Load run: several workstations on one company at once, as scheduled runs of
the command line would be.

    load_workstations.py BUILD_DIR

On a database of its own (created in the cluster PGHOST/PGUSER point at, with
orders generated for company 1 on the Roadnet layout), each workstation runs,
one after the other for the length of the run, a pending export of a random
window of days (--all), a re-export of such a window (--resend --all) or the
import of a return file routing some sent orders. First one workstation alone
(the baseline), then WORKSTATIONS of them at once. Afterwards it checks that
nothing was lost (every status row's order is in the file the row names), that
no order went into two pending-export files, that no published file was
replaced, and that no run showed an error other than the words of a claim.

Environment: LOAD_ORDERS (20000), LOAD_WORKSTATIONS (8), LOAD_SECONDS (60),
LOAD_BASELINE_SECONDS (15), LOAD_SEED (1). Exits 1 when a check fails.
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ERPCTL = os.path.join(ROOT, "erp", "erpctl")
DATABASE = "roteirizacao_load"
MOMENT = "2024-03-15 14:20:00"

# What a run may say on standard error when another workstation had its orders.
CLAIM_WORDS = ("Pedidos já enviados por outra estação", "Outra estação está usando os mesmos registros")
SUCCESS_WORDS = ("Arquivo gerado com sucesso!", "Arquivos gerados com sucesso!")


def psql(sql, *, rows=False):
    result = subprocess.run(["psql", "-X", "-q", "-At", "-F", "|", "-v", "ON_ERROR_STOP=1", "-d", DATABASE, "-c", sql],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"psql: {result.stderr.strip()}")
    return [line.split("|") for line in result.stdout.splitlines() if line] if rows else result.stdout.strip()


def prepare(orders, seed, folder):
    subprocess.run(["psql", "-X", "-q", "-d", "postgres", "-c", f"drop database if exists {DATABASE}"],
                   check=True, capture_output=True)
    subprocess.run([ERPCTL, "create-db", DATABASE], check=True, capture_output=True)
    subprocess.run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", DATABASE, "-c",
                    f"set client_min_messages = warning; call orvex.fixa_sysdate('{MOMENT}');"
                    f" call orvex_demo.gera_dados({seed}, {orders});"], check=True, capture_output=True)
    # Every run of every session sees the same server date; company 1 on the Roadnet
    # layout, writing into the shared folder, its orders checked by no SEFAZ call.
    psql(f"alter database {DATABASE} set orvex.sysdate_fixa = '{MOMENT}';"
         f" update orvex_ven.parametros set layout_exportacao_dados = 5, caminho_gravacao_arquivo_exp = '{folder}'"
         " where codigo_empresa = 1;"
         " update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0;"
         " insert into orvex.usuario_empresa select session_user, 1 where not exists"
         " (select 1 from orvex.usuario_empresa where usuario = session_user and codigo_empresa = 1)")
    psql("vacuum analyze")


def order_days():
    """The days the company's pending orders fall on, by the date its parameters filter."""
    column = {"F": "data_faturamento", "E": "data_emissao", "T": "data_entrega"}[
        psql("select roteirizar_pedidos_filtro from orvex_ven.parametros where codigo_empresa = 1")]
    return [row[0] for row in psql(f"select distinct to_char({column}, 'DD/MM/YYYY') from orvex_ven.pedido"
                                   f" where codigo_empresa = 1 and {column} is not null order by 1", rows=True)]


class Run:
    def __init__(self, kind, seconds, code, out, err):
        self.kind, self.seconds, self.code, self.out, self.err = kind, seconds, code, out, err


class Workstation(threading.Thread):
    def __init__(self, number, program, days, plates, deadline, scratch, runs, lock):
        super().__init__()
        self.number, self.program, self.days, self.plates = number, program, days, plates
        self.deadline, self.scratch, self.runs, self.lock = deadline, scratch, runs, lock
        self.random = random.Random(number)

    def window(self):
        first = self.random.randrange(len(self.days))
        last = min(len(self.days) - 1, first + self.random.randrange(3))
        return ["--from", self.days[first], "--to", self.days[last]]

    def return_file(self):
        orders = psql("select i.sequencial_pedido from orvex_ven.pedido_integracao i"
                      " join orvex_ven.pedido p using (sequencial_pedido)"
                      " where p.codigo_empresa = 1 and p.sequencial_romaneio is null and i.situacao_integracao = 'E'"
                      " order by random() limit 30", rows=True)
        if not orders:
            return None
        plate = self.random.choice(self.plates)
        path = os.path.join(self.scratch, f"retorno-{self.number}-{time.monotonic_ns()}.txt")
        with open(path, "w", newline="") as out:
            out.write("PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\r\n")
            for sequence, (order,) in enumerate(orders, 1):
                out.write(f"{plate};120,5;{sequence};2024-03-15;{order};{self.number};20;10,5;\r\n")
        return path

    def run(self):
        while time.monotonic() < self.deadline:
            kind = self.random.choices(["export", "resend", "import"], weights=[6, 2, 2])[0]
            if kind == "import":
                path = self.return_file()
                if path is None:
                    continue
                arguments = ["import", "--company", "1", path]
            else:
                arguments = ["export", "--company", "1", "--all"] + self.window()
                if kind == "resend":
                    arguments.append("--resend")
            start = time.monotonic()
            done = subprocess.run([self.program] + arguments, capture_output=True, text=True, env=self.environment())
            with self.lock:
                self.runs.append(Run(kind, time.monotonic() - start, done.returncode, done.stdout, done.stderr))

    @staticmethod
    def environment():
        environment = dict(os.environ, PGDATABASE=DATABASE)
        environment.pop("QT_QPA_PLATFORM", None)
        return environment


def load(program, workstations, seconds, days, plates, scratch):
    runs, lock = [], threading.Lock()
    deadline = time.monotonic() + seconds
    threads = [Workstation(n, program, days, plates, deadline, scratch, runs, lock) for n in range(workstations)]
    start = time.monotonic()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return runs, time.monotonic() - start


def first_fields(path):
    with open(path, "rb") as file:
        return [line.split(b";", 1)[0].decode("latin-1").strip() for line in file.read().split(b"\r\n") if line]


def check(runs, folder):
    """The problems found, as lines."""
    problems = []
    for run in runs:
        # Besides the claim's words, a run prints its question (answered yes), its SEFAZ lines and, for
        # the orders it did export, its success message.
        words = [line for line in run.err.splitlines()
                 if not line.startswith("SEFAZ ") and not line.endswith("?") and line not in SUCCESS_WORDS]
        allowed = run.code == 0 or (run.kind == "import" and run.code == 3) or (
            run.code == 1 and run.kind != "import" and words
            and all(any(claim in line for claim in CLAIM_WORDS) for line in words))
        if not allowed:
            problems.append(f"{run.kind} exited {run.code}: {run.err.strip()[:300]}")
    printed = [line for run in runs for line in run.out.splitlines() if line.startswith(folder)]
    if len(printed) != len(set(printed)):
        problems.append("a file was named by two runs: one replaced the other")
    present = {os.path.join(folder, name) for name in os.listdir(folder)}
    if set(printed) != present:
        problems.append(f"files named and files present differ: {sorted(set(printed) ^ present)[:5]}")
    pending_files = [line for run in runs if run.kind == "export" for line in run.out.splitlines()
                     if os.path.basename(line).startswith("Pedido-")]
    seen = {}
    for path in pending_files:
        for order in first_fields(path):
            if order in seen:
                problems.append(f"order {order} in two pending exports: {seen[order]} and {path}")
            seen[order] = path
    contents = {}
    # The rows of this run's files (the generated data brings rows of its own).
    for order, file in psql("select i.sequencial_pedido, i.nome_arquivo from orvex_ven.pedido_integracao i"
                            " join orvex_ven.pedido p using (sequencial_pedido)"
                            f" where p.codigo_empresa = 1 and i.nome_arquivo like '{folder}/%'", rows=True):
        if file not in contents:
            contents[file] = set(first_fields(file)) if os.path.exists(file) else set()
        if order not in contents[file]:
            problems.append(f"order {order} is recorded in {file}, which does not hold it")
    written = sum(len(first_fields(line)) for run in runs if run.kind != "import" for line in run.out.splitlines()
                  if os.path.basename(line).startswith("Pedido-"))
    return problems, written


def summary(label, runs, elapsed, orders):
    slowest = max((run.seconds for run in runs), default=0.0)
    kinds = {kind: sum(1 for run in runs if run.kind == kind) for kind in ("export", "resend", "import")}
    claimed = sum(1 for run in runs if run.code == 1)
    print(f"{label}: {len(runs)} runs in {elapsed:.1f} s ({kinds['export']} exports, {kinds['resend']} re-exports,"
          f" {kinds['import']} imports; {claimed} named orders another workstation had), {orders} orders written"
          " (exports and re-exports),"
          f" {orders / elapsed:.1f} orders/s, slowest run {slowest:.2f} s")
    return orders / elapsed, slowest


def main():
    build = sys.argv[1]
    program = os.path.join(build, "roteirizacao")
    orders = int(os.environ.get("LOAD_ORDERS", "20000"))
    workstations = int(os.environ.get("LOAD_WORKSTATIONS", "8"))
    seconds = float(os.environ.get("LOAD_SECONDS", "60"))
    baseline_seconds = float(os.environ.get("LOAD_BASELINE_SECONDS", "15"))
    seed = int(os.environ.get("LOAD_SEED", "1"))
    scratch = tempfile.mkdtemp(prefix="roteirizacao-load.")
    failed = False
    try:
        results = []
        for label, count, length in (("1 workstation (baseline)", 1, baseline_seconds),
                                     (f"{workstations} workstations", workstations, seconds)):
            folder = os.path.join(scratch, f"exportacao-{count}")
            os.makedirs(folder)
            prepare(orders, seed, folder)
            days = order_days()
            plates = [row[0] for row in psql("select numero_placa from orvex_fro.equipamento"
                                              " where numero_placa is not null", rows=True)]
            runs, elapsed = load(program, count, length, days, plates, scratch)
            problems, exported = check(runs, folder)
            results.append(summary(label, runs, elapsed, exported))
            for problem in problems[:20]:
                print(f"  PROBLEM: {problem}")
            failed |= bool(problems)
        (base_rate, base_slowest), (rate, slowest) = results
        print(f"ratios against the baseline: throughput {rate / base_rate:.2f}x,"
              f" slowest run {slowest / base_slowest if base_slowest else 0:.2f}x")
        print("checks: " + ("FAILED" if failed else "nothing lost, no order in two pending exports, no file replaced,"
                            " no error but a claim's words"))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
        subprocess.run(["psql", "-X", "-q", "-d", "postgres", "-c", f"drop database if exists {DATABASE}"],
                       capture_output=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
