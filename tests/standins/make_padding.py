#!/usr/bin/python3
"""Writes SIZE pseudo-random (incompressible, reproducible) bytes to OUT. Usage: OUT SIZE"""
import random
import sys

random.seed(7)
with open(sys.argv[1], "wb") as out:
    out.write(random.randbytes(int(sys.argv[2])))
