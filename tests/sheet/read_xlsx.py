"""Dumps an .xlsx workbook as JSON through openpyxl, for the sheet writer tests."""
import json
import sys

import openpyxl
from openpyxl.utils import column_index_from_string


def dump_sheet(sheet):
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            value = cell.value
            if value is None:
                continue
            position = [cell.row - 1, cell.column - 1]
            if isinstance(value, str):
                cells.append(position + ["text", value, None])
            elif cell.is_date:
                cells.append(position + ["date", value.isoformat(), cell.number_format])
            else:
                cells.append(position + ["number", float(value), cell.number_format])
    widths = {}
    for key, dimension in sheet.column_dimensions.items():
        if dimension.customWidth:
            first = dimension.min or column_index_from_string(key)
            last = dimension.max or first
            for column in range(first, last + 1):
                widths[str(column - 1)] = dimension.width
    return {"name": sheet.title, "widths": widths, "cells": cells}


book = openpyxl.load_workbook(sys.argv[1])
json.dump({"sheets": [dump_sheet(sheet) for sheet in book.worksheets]}, sys.stdout, ensure_ascii=False)
