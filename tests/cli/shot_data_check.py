#!/usr/bin/env python3
"""Reads the shot-data tables of an export as CSV (with Python's csv module)
and as JSON, and checks that both hold the same columns, rows and values.
Prints, as JSON, the first row of each CSV table as read; exits 1 with the
differences on standard error."""
import csv
import json
import sys

TABLES = ("games", "ends", "shots", "stones")


def same(field, value):
    if value is None:
        return field == ""
    if isinstance(value, bool):
        return False
    if isinstance(value, int):
        return field == str(value)
    if isinstance(value, float):
        return field != "" and float(field) == value
    return field == value


def main(csv_dir, json_dir):
    problems = []
    first_rows = {}
    for table in TABLES:
        with open(f"{csv_dir}/{table}.csv", newline="", encoding="utf-8") as f:
            data = f.read()
            f.seek(0)
            rows = list(csv.reader(f, strict=True))
        if data.startswith("\ufeff"):
            problems.append(f"{table}.csv: byte-order mark")
        if not data.endswith("\r\n"):
            problems.append(f"{table}.csv: the last row does not end in CR LF")
        header, body = rows[0], rows[1:]
        with open(f"{json_dir}/{table}.json", encoding="utf-8") as f:
            objects = json.load(f, object_pairs_hook=list)
        if len(body) != len(objects):
            problems.append(f"{table}: {len(body)} CSV rows, {len(objects)} JSON objects")
        for number, (row, pairs) in enumerate(zip(body, objects), start=1):
            keys = [key for key, _ in pairs]
            if keys != header:
                problems.append(f"{table} row {number}: keys {keys} against header {header}")
                break
            if len(row) != len(header):
                problems.append(f"{table} row {number}: {len(row)} fields")
                continue
            for name, field, (_, value) in zip(header, row, pairs):
                if not same(field, value):
                    problems.append(f"{table} row {number} {name}: {field!r} against {value!r}")
        first_rows[table] = dict(zip(header, body[0])) if body else {}
    json.dump(first_rows, sys.stdout, ensure_ascii=True)
    for problem in problems[:20]:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
