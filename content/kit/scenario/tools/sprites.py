"""Portraits of the three lives and the chaser's warning sign, drawn from distance shapes."""
import math
import os
import struct
import zlib

from common import CONTENT


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\0" + b"".join(bytes(pixel(x + 0.5, y + 0.5)) for x in range(w))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def over(layers, x, y):
    """Paints the layers bottom to top with a one-pixel soft edge."""
    r = g = b = a = 0.0
    for sdf, col in layers:
        cover = max(0.0, min(1.0, 0.5 - sdf(x, y)))
        if cover <= 0:
            continue
        ca = cover * col[3] / 255
        r, g, b = (r * (1 - ca) + col[0] * ca, g * (1 - ca) + col[1] * ca, b * (1 - ca) + col[2] * ca)
        a = a + ca * (1 - a)
    if a == 0:
        return (0, 0, 0, 0)
    return (int(r), int(g), int(b), int(a * 255))


SKIN = (255, 214, 186, 255)
CHEEK = (255, 150, 150, 255)
DARK = (44, 42, 74, 255)


def portrait(name, bg, hair, shirt, age):
    s = 256
    hair_layers = []
    if age == "baby":
        hair_layers = [(ellipse(128, 62, 16, 12), hair)]
    elif age == "old":
        hair_layers = [(ellipse(128, 88, 78, 40), hair)]
    else:
        hair_layers = [(ellipse(128, 80, 82, 50), hair)]
    layers = [(ellipse(128, 128, 118, 118), bg),
              (ellipse(128, 250, 92, 60), shirt),
              (ellipse(128, 196, 20, 16), SKIN)] + \
             [(ellipse(128, 128, 76, 74), SKIN)] + hair_layers + \
             [(ellipse(56, 132, 12, 16), SKIN), (ellipse(200, 132, 12, 16), SKIN),
              (ellipse(102, 124, 9, 11), DARK), (ellipse(154, 124, 9, 11), DARK),
              (ellipse(84, 150, 13, 8), CHEEK), (ellipse(172, 150, 13, 8), CHEEK)]
    smile = lambda x, y: max(abs(math.hypot(x - 128, y - 140) - 22) - 4, 146 - y)
    layers.append((smile, DARK))
    if age == "old":  # glasses
        ring = lambda cx: (lambda x, y: abs(math.hypot(x - cx, y - 124) - 17) - 2.5)
        layers += [(ring(102), DARK), (ring(154), DARK),
                   (lambda x, y: max(abs(y - 122) - 2, abs(x - 128) - 9), DARK)]
    png(os.path.join(CONTENT, "kit/scenario/sprites", name + ".png"), s, s, lambda x, y: over(layers, x, y))


def alert():
    s = 96
    layers = [(ellipse(48, 48, 44, 44), (255, 89, 94, 255)), (ellipse(48, 48, 38, 38), (255, 255, 255, 255)),
              (lambda x, y: max(abs(x - 48) - 6, abs(y - 40) - 20), (255, 89, 94, 255)),
              (ellipse(48, 72, 7, 7), (255, 89, 94, 255))]
    png(os.path.join(CONTENT, "kit/scenario/sprites/alert.png"), s, s, lambda x, y: over(layers, x, y))


def puff():
    """A soft round puff for steam, smoke and dust."""
    s = 64
    def pixel(x, y):
        d = math.hypot(x - 32, y - 32) / 30
        a = max(0.0, 1 - d) ** 1.6
        return (255, 255, 255, int(255 * a))
    png(os.path.join(CONTENT, "kit/scenario/sprites/puff.png"), s, s, pixel)


LIVES = {  # name: (background, hair colours young/old, shirts per stage)
    "rex": ((255, 200, 150, 255), (214, 92, 48, 255)),
    "ava": ((190, 225, 255, 255), (92, 58, 36, 255)),
    "kai": ((200, 240, 190, 255), (40, 40, 48, 255)),
}
SHIRTS = {"baby": (255, 240, 160, 255), "child": (255, 90, 110, 255), "teen": (80, 200, 120, 255),
          "adult": (63, 120, 220, 255), "old": (160, 110, 210, 255)}
GREY = (205, 205, 215, 255)

if __name__ == "__main__":
    puff()
    alert()
    for who, (bg, hair) in LIVES.items():
        for age, shirt in SHIRTS.items():
            if who == "kai" and age == "baby":
                continue  # Kai's life starts as a child
            portrait(f"{who}_{age}", bg, GREY if age == "old" else hair, shirt, age)
