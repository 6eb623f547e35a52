"""Prints the size and SHA-256 of the Workbook stream of a compound file, read through xlrd's reader.
Fails on any complaint the reader logs about the file's structure."""
import hashlib
import io
import sys

from xlrd import compdoc

log = io.StringIO()
with open(sys.argv[1], "rb") as file:
    document = compdoc.CompDoc(file.read(), logfile=log)
stream = document.get_named_stream("Workbook")
if log.getvalue():
    sys.exit(log.getvalue())
print(len(stream), hashlib.sha256(stream).hexdigest())
