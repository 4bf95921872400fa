#!/usr/bin/env python3
"""Draws the level frame's and the map's UI sprites (PNG) from signed distance shapes.

Run from anywhere: python3 content/kit/frame/sprites/make_sprites.py
Every sprite is drawn at the size its element has on the 828 x 1792 canvas, so nothing is
stretched out of shape. Plain Python, no imaging library needed.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

# The palette: bright, saturated props on soft panels.
DARK = (44, 42, 74, 244)
GREEN, GREEN_LIP = (76, 201, 99, 255), (46, 150, 70, 255)
ORANGE, ORANGE_LIP = (255, 140, 66, 255), (212, 98, 36, 255)
BLUE, BLUE_LIP = (63, 167, 245, 255), (32, 116, 190, 255)
GREY, GREY_LIP = (160, 160, 182, 255), (118, 118, 140, 255)
YELLOW, YELLOW_LIP = (255, 201, 60, 255), (224, 152, 20, 255)
PURPLE, PURPLE_LIP = (155, 93, 229, 255), (108, 58, 176, 255)
RED = (255, 89, 94, 255)
WHITE = (255, 255, 255, 255)
CREAM = (255, 248, 231, 255)


# ---- shapes: signed distance in pixels, negative inside ----

def rounded_rect(cx, cy, hw, hh, r):
    def sdf(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return sdf


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def ellipse_ring(cx, cy, rx, ry, width):
    """A ring around an ellipse (approximately even in width): a halo seen from the side."""
    return lambda x, y: abs(math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry) - width / 2


def segment(ax, ay, bx, by, width):
    def sdf(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - width / 2
    return sdf


def polygon(points):
    def sdf(x, y):
        d, inside = float("inf"), False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            d = min(d, math.hypot(x - ax - dx * t, y - ay - dy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -d if inside else d
    return sdf


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def heart(cx, cy, size):
    s = size / 2
    lobes = union(circle(cx - s * 0.5, cy - s * 0.25, s * 0.55), circle(cx + s * 0.5, cy - s * 0.25, s * 0.55))
    point = polygon([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.0)])
    return union(lobes, point)


# ---- drawing ----

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def fill(self, sdf, colour, soft=1.0):
        r, g, b, a = (c / 255 for c in colour)
        for y in range(self.h):
            for x in range(self.w):
                d = sdf(x + 0.5, y + 0.5)
                if d >= soft:
                    continue
                cover = 1.0 if d <= -soft else (soft - d) / (2 * soft)
                sa = a * cover
                p = self.px[y * self.w + x]
                out = sa + p[3] * (1 - sa)
                if out <= 0:
                    continue
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * sa + p[i] * p[3] * (1 - sa)) / out
                p[3] = out
        return self

    def save(self, relative):
        path = os.path.join(CONTENT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                rows.extend(int(round(min(max(c, 0), 1) * 255)) for c in self.px[y * self.w + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)
        print("wrote", relative)


def panel(w, h, colour=DARK, radius=None):
    r = radius if radius is not None else min(w, h) * 0.22
    return Canvas(w, h).fill(rounded_rect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, r), colour)


def button(w, h, face, lip):
    """A rounded button with a darker lip below and a soft highlight on top."""
    r, depth = h * 0.3, h * 0.1
    c = Canvas(w, h)
    c.fill(rounded_rect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, r), lip)
    c.fill(rounded_rect(w / 2, h / 2 - depth / 2, w / 2 - 2, h / 2 - 2 - depth / 2, r), face)
    c.fill(rounded_rect(w / 2, h * 0.24, w / 2 - r * 0.7, h * 0.07, h * 0.07), (255, 255, 255, 60))
    return c


def badge(size, face, edge=WHITE):
    c = Canvas(size, size)
    c.fill(circle(size / 2, size / 2, size / 2 - 2), edge)
    c.fill(circle(size / 2, size / 2, size / 2 - size * 0.09), face)
    return c


def frame_sprites():
    f = "kit/frame/sprites/"
    panel(600, 190).save(f + "info_panel.png")
    panel(180, 64, radius=30).save(f + "level_pill.png")
    panel(420, 110, radius=50).save(f + "ad_counter.png")
    panel(640, 760).save(f + "revive_panel.png")
    panel(640, 520).save(f + "restart_panel.png")
    panel(700, 300).save(f + "message_panel.png")
    panel(800, 475, (44, 42, 74, 255), radius=46).save(f + "report_window.png")
    # The counter: a light pill the counter tints white, with dark text on it.
    c = Canvas(260, 90)
    c.fill(rounded_rect(130, 47, 126, 41, 40), (0, 0, 0, 50)).fill(rounded_rect(130, 43, 126, 41, 40), WHITE)
    c.save(f + "counter_pill.png")
    button(460, 130, GREEN, GREEN_LIP).save(f + "button_green.png")
    button(460, 130, ORANGE, ORANGE_LIP).save(f + "button_orange.png")
    button(460, 130, BLUE, BLUE_LIP).save(f + "button_blue.png")
    button(300, 96, GREY, GREY_LIP).save(f + "button_grey.png")
    # Joystick: a soft ring where the touch begins and a knob that follows the finger.
    Canvas(260, 260).fill(circle(130, 130, 126), (255, 255, 255, 70)).fill(ring(130, 130, 118, 10), (255, 255, 255, 200)) \
        .save(f + "joystick_base.png")
    Canvas(120, 120).fill(circle(60, 64, 54), (0, 0, 0, 60)).fill(circle(60, 58, 54), WHITE) \
        .fill(circle(60, 58, 40), (235, 238, 248, 255)).save(f + "joystick_knob.png")
    # Portrait frame: a white disc behind the round portrait.
    badge(160, (255, 226, 160, 255)).save(f + "avatar_frame.png")
    tick = badge(96, GREEN)
    tick.fill(union(segment(27, 50, 42, 65, 11), segment(42, 65, 70, 33, 11)), WHITE).save(f + "tick.png")
    Canvas(200, 200).fill(heart(100, 96, 170), (180, 40, 60, 255)).fill(heart(100, 90, 160), RED) \
        .fill(circle(70, 62, 14), (255, 255, 255, 150)).save(f + "heart.png")
    Canvas(64, 64).fill(polygon([(18, 10), (56, 32), (18, 54)]), WHITE).save(f + "play_icon.png")
    # Swipe hint: a track with arrows at both ends.
    c = Canvas(360, 120)
    c.fill(rounded_rect(180, 60, 150, 10, 10), (255, 255, 255, 150))
    c.fill(polygon([(8, 60), (52, 28), (52, 92)]), WHITE).fill(polygon([(352, 60), (308, 28), (308, 92)]), WHITE)
    c.fill(circle(180, 60, 34), WHITE).save(f + "swipe_hint.png")
    # Life report: box backgrounds (positive, negative, zero), score icons, highlight, start.
    for name, face, edge in (("box_plus", (222, 250, 214, 255), (76, 201, 99, 255)),
                             ("box_minus", (255, 226, 226, 255), (255, 89, 94, 255)),
                             ("box_zero", (255, 248, 231, 255), (224, 180, 90, 255))):
        c = Canvas(800, 250)
        c.fill(rounded_rect(400, 125, 396, 121, 56), edge).fill(rounded_rect(400, 125, 384, 109, 46), face)
        c.save(f + name + ".png")
    plus = badge(120, GREEN)
    plus.fill(union(segment(36, 60, 84, 60, 16), segment(60, 36, 60, 84, 16)), WHITE).save(f + "score_plus.png")
    badge(120, RED).fill(segment(36, 60, 84, 60, 16), WHITE).save(f + "score_minus.png")
    rays = [polygon([(200, 200), (200 + 200 * math.cos(a - 0.13), 200 + 200 * math.sin(a - 0.13)),
                     (200 + 200 * math.cos(a + 0.13), 200 + 200 * math.sin(a + 0.13))])
            for a in (i * math.pi / 6 for i in range(12))]
    Canvas(400, 400).fill(union(*rays), (255, 214, 90, 150)).fill(circle(200, 200, 90), (255, 236, 150, 200)) \
        .save(f + "sunburst.png")
    badge(140, YELLOW).fill(star(70, 72, 40, 18), WHITE).save(f + "report_start.png")
    Canvas(80, 80).fill(circle(40, 40, 36), YELLOW).fill(circle(40, 40, 22), WHITE).save(f + "line_head.png")
    settings_sprites(f)
    # Title art: a heart under a golden halo.
    c = Canvas(360, 360)
    c.fill(ellipse_ring(180, 62, 104, 30, 20), (224, 152, 20, 255)).fill(ellipse_ring(180, 58, 104, 30, 15), (255, 214, 90, 255))
    c.fill(heart(180, 218, 250), (180, 40, 60, 255)).fill(heart(180, 210, 236), RED)
    c.fill(circle(132, 164, 20), (255, 255, 255, 150)).save(f + "title_art.png")
    c = Canvas(320, 160)
    c.fill(union(circle(90, 100, 52), circle(160, 76, 66), circle(232, 102, 50), rounded_rect(160, 122, 130, 30, 30)),
           (255, 255, 255, 235))
    c.save(f + "cloud.png")
    panel(560, 44, (255, 255, 255, 90), radius=22).save(f + "progress_track.png")
    panel(548, 32, YELLOW, radius=16).save(f + "progress_fill.png")


def gear(cx, cy, outer, inner, hole, teeth=8):
    """A gear wheel: a disc with square teeth and a hole."""
    parts = [circle(cx, cy, inner)]
    for i in range(teeth):
        a = i * 2 * math.pi / teeth
        dx, dy, px, py = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
        w = outer * 0.2
        parts.append(polygon([(cx + dx * inner * 0.9 + px * w, cy + dy * inner * 0.9 + py * w),
                              (cx + dx * outer + px * w * 0.8, cy + dy * outer + py * w * 0.8),
                              (cx + dx * outer - px * w * 0.8, cy + dy * outer - py * w * 0.8),
                              (cx + dx * inner * 0.9 - px * w, cy + dy * inner * 0.9 - py * w)]))
    wheel = union(*parts)
    return lambda x, y: max(wheel(x, y), -circle(cx, cy, hole)(x, y))


def settings_sprites(f):
    """The gear button, the settings window and its switches."""
    badge(110, DARK).fill(gear(55, 55, 36, 26, 11), WHITE).save(f + "gear_button.png")
    # Opaque: the settings and the consent question sit over text (the title card) that must not show through.
    panel(720, 1180, colour=DARK[:3] + (255,), radius=64).save(f + "settings_panel.png")
    for name, face, knob_x in (("switch_on", GREEN, 104), ("switch_off", GREY, 36)):
        c = Canvas(140, 72)
        c.fill(rounded_rect(70, 36, 68, 34, 34), face).fill(circle(knob_x, 36, 27), WHITE)
        c.save(f + name + ".png")


def map_sprites():
    m = "data/map/sprites/"
    badge(160, GREY).fill(rounded_rect(80, 92, 26, 20, 6), WHITE).fill(ring(80, 66, 18, 8), WHITE) \
        .save(m + "node_locked.png")
    badge(160, GREEN).save(m + "node_unlocked.png")
    c = Canvas(180, 180)
    c.fill(circle(90, 90, 88), (255, 214, 90, 120)).fill(circle(90, 90, 76), WHITE).fill(circle(90, 90, 66), ORANGE)
    c.save(m + "node_current.png")
    for name, face in (("special_locked", GREY), ("special_unlocked", PURPLE), ("special_current", PURPLE_LIP)):
        badge(160, face).fill(star(80, 84, 50, 22), (255, 226, 120, 255)).save(m + name + ".png")
    c = Canvas(400, 300)
    c.fill(rounded_rect(200, 150, 196, 146, 40), PURPLE).fill(rounded_rect(200, 150, 180, 130, 30), (124, 70, 200, 255))
    for x, y, r in ((70, 70, 14), (330, 60, 10), (320, 240, 16), (84, 232, 10)):
        c.fill(star(x, y, r, r * 0.45), (255, 236, 150, 255))
    c.fill(star(200, 156, 104, 46), (255, 214, 90, 255)).fill(star(200, 150, 92, 40), (255, 236, 150, 255))
    c.save(m + "special_level11.png")  # Kai, the lucky life
    Canvas(44, 44).fill(circle(22, 22, 18), WHITE).save(m + "path_dot.png")


if __name__ == "__main__":
    import sys
    only = sys.argv[1:]  # names of sprites to redraw; all when none
    if only:
        original = Canvas.save
        Canvas.save = lambda self, rel: original(self, rel) if os.path.basename(rel)[:-4] in only else None
    frame_sprites()
    map_sprites()
