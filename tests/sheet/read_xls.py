"""Dumps an .xls workbook as JSON through xlrd, for the sheet writer tests."""
import json
import sys

import xlrd


def dump_sheet(book, sheet):
    cells = []
    for row in range(sheet.nrows):
        for column in range(sheet.row_len(row)):
            cell = sheet.cell(row, column)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            number_format = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
            if cell.ctype == xlrd.XL_CELL_TEXT:
                cells.append([row, column, "text", cell.value, None])
            elif cell.ctype == xlrd.XL_CELL_DATE:
                value = xlrd.xldate.xldate_as_datetime(cell.value, book.datemode)
                cells.append([row, column, "date", value.isoformat(), number_format])
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                cells.append([row, column, "number", cell.value, number_format])
            else:
                cells.append([row, column, "unexpected", repr(cell.value), None])
    widths = {str(column): info.width / 256 for column, info in sheet.colinfo_map.items()}
    return {"name": sheet.name, "widths": widths, "cells": cells}


book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
json.dump({"sheets": [dump_sheet(book, sheet) for sheet in book.sheets()]}, sys.stdout, ensure_ascii=False)
