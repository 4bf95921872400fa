#!/usr/bin/env python3
"""Writes the scenario kit, levels 3 to 5 (stages, segment data, reports, boards, scenes) and their
autoplay scripts. Run from anywhere: python3 content/kit/scenario/tools/build.py
(sprites.py redraws the portraits and the chaser's sign: slow, and they seldom change)."""
import autoplay
import kit
import levels

kit.main()
levels.main()
autoplay.main()
