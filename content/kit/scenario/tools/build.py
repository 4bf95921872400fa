#!/usr/bin/env python3
"""Writes the scenario kit and every generated level (stages, segment data, reports, boards, scenes,
autoplay scripts). Run from anywhere: python3 content/kit/scenario/tools/build.py
A level is one module levels/levelNN.py with build() and autoplay(); this finds them all.
(sprites.py redraws the portraits and the chaser's sign: slow, and they seldom change.)"""
import importlib
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

import kit  # noqa: E402

kit.main()
for file in sorted(os.listdir(os.path.join(TOOLS, "levels"))):
    if file.startswith("level") and file.endswith(".py"):
        level = importlib.import_module("levels." + file[:-3])
        level.build()
        level.autoplay()

import map  # noqa: E402  (after the levels: it reads the bundled order the levels are played in)

map.main()
