#!/usr/bin/env python3
# Draws the level kit's flat sprites (badge, heart, panels, buttons, bubble, sparkle, portraits)
# into this folder. Run it from anywhere: python3 make_sprites.py
import math, struct, zlib

def hexc(s, a=1.0):
    s = s.lstrip('#'); return (int(s[0:2],16)/255, int(s[2:4],16)/255, int(s[4:6],16)/255, a)

class Canvas:
    def __init__(s, w, h): s.w, s.h = w, h; s.px = [[0.0,0.0,0.0,0.0] for _ in range(w*h)]
    def shape(s, sdf, color, bbox=None):
        x0,y0,x1,y1 = bbox or (0,0,s.w,s.h)
        x0=max(0,int(x0)-2); y0=max(0,int(y0)-2); x1=min(s.w,int(x1)+2); y1=min(s.h,int(y1)+2)
        r,g,b,a = color
        for y in range(y0,y1):
            for x in range(x0,x1):
                d = sdf(x+0.5, y+0.5)
                cov = max(0.0, min(1.0, 0.5 - d)) * a
                if cov <= 0: continue
                p = s.px[y*s.w+x]; da = p[3]; oa = cov + da*(1-cov)
                if oa <= 0: continue
                for i,c in enumerate((r,g,b)): p[i] = (c*cov + p[i]*da*(1-cov))/oa
                p[3] = oa
    def circle(s, cx, cy, rad, color): s.shape(lambda x,y: math.hypot(x-cx,y-cy)-rad, color, (cx-rad,cy-rad,cx+rad,cy+rad))
    def ellipse(s, cx, cy, rx, ry, color):
        s.shape(lambda x,y: (math.hypot((x-cx)/rx,(y-cy)/ry)-1)*min(rx,ry), color, (cx-rx,cy-ry,cx+rx,cy+ry))
    def rrect(s, x0, y0, x1, y1, rad, color):
        cx,cy,hx,hy = (x0+x1)/2,(y0+y1)/2,(x1-x0)/2-rad,(y1-y0)/2-rad
        def f(x,y):
            qx,qy = abs(x-cx)-hx, abs(y-cy)-hy
            return math.hypot(max(qx,0),max(qy,0)) + min(max(qx,qy),0) - rad
        s.shape(f, color, (x0,y0,x1,y1))
    def poly(s, pts, color):
        def f(x,y):
            d = 1e9; inside = False; n = len(pts)
            for i in range(n):
                ax,ay = pts[i]; bx,by = pts[(i+1)%n]
                ex,ey = bx-ax, by-ay; wx,wy = x-ax, y-ay
                t = max(0,min(1,(wx*ex+wy*ey)/(ex*ex+ey*ey)))
                d = min(d, math.hypot(wx-ex*t, wy-ey*t))
                if (ay>y) != (by>y) and x < ax+(y-ay)*(bx-ax)/(by-ay): inside = not inside
            return -d if inside else d
        xs=[p[0] for p in pts]; ys=[p[1] for p in pts]
        s.shape(f, color, (min(xs),min(ys),max(xs),max(ys)))
    def arc(s, cx, cy, rad, width, a0, a1, color):
        def f(x,y):
            ang = math.degrees(math.atan2(y-cy, x-cx)) % 360
            if a0 <= ang <= a1: return abs(math.hypot(x-cx,y-cy)-rad) - width/2
            ends = [(cx+rad*math.cos(math.radians(a)), cy+rad*math.sin(math.radians(a))) for a in (a0,a1)]
            return min(math.hypot(x-ex,y-ey) for ex,ey in ends) - width/2
        s.shape(f, color, (cx-rad-width,cy-rad-width,cx+rad+width,cy+rad+width))
    def save(s, path):
        raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *[int(round(max(0,min(1,c))*255)) for c in s.px[y*s.w+x]]) for x in range(s.w)) for y in range(s.h))
        def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t+d) & 0xffffffff)
        open(path,'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', s.w, s.h, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

import os
out = os.path.dirname(os.path.abspath(__file__)) + '/'
W = hexc('#FFFFFF'); DARK = hexc('#2B2D42')

c = Canvas(96, 112)  # waypoint badge: a pointer on top (+Y turns towards the gate at screen edges)
c.poly([(48,2),(30,30),(66,30)], W)
c.circle(48, 64, 44, W); c.circle(48, 64, 36, hexc('#FFC93C'))
c.poly([(48,40),(54,56),(71,57),(58,68),(62,85),(48,76),(34,85),(38,68),(25,57),(42,56)], W)
c.save(out + 'waypoint.png')

c = Canvas(128, 128)
def heart(c, s, col, ox=64, oy=66):
    c.circle(ox-22*s, oy-14*s, 26*s, col); c.circle(ox+22*s, oy-14*s, 26*s, col)
    c.poly([(ox-46*s, oy-6*s), (ox+46*s, oy-6*s), (ox, oy+46*s)], col)
heart(c, 1.18, W); heart(c, 1.0, hexc('#FF4D6D'))
c.circle(44, 44, 8, hexc('#FFFFFF', 0.8))
c.save(out + 'heart.png')

c = Canvas(720, 600); c.rrect(0, 0, 720, 600, 56, hexc('#2B2D42', 0.94)); c.rrect(10, 10, 710, 590, 48, hexc('#383B57', 0.94))
c.save(out + 'panel.png')
for name, top, bottom in (('button_green', '#3DDC97', '#27A873'), ('button_pink', '#FF6B9A', '#D94477')):
    c = Canvas(320, 140); c.rrect(0, 8, 320, 140, 44, hexc(bottom)); c.rrect(0, 0, 320, 128, 44, hexc(top))
    c.rrect(24, 12, 296, 40, 14, hexc('#FFFFFF', 0.22)); c.save(out + name + '.png')

SKIN = hexc('#FFD3B5')
def portrait(name, bg, hair, kind, shirt, glasses=False, pacifier=False, bow=None):
    c = Canvas(256, 256)
    c.circle(128, 128, 126, W); c.circle(128, 128, 118, hexc(bg))
    c.ellipse(128, 250, 92, 62, hexc(shirt))  # shoulders
    c.rrect(110, 160, 146, 200, 12, SKIN)     # neck
    if kind == 'long': c.rrect(58, 84, 198, 208, 50, hexc(hair))
    c.circle(128, 118, 66, SKIN)
    c.circle(62, 122, 12, SKIN); c.circle(194, 122, 12, SKIN)
    if kind in ('long', 'short', 'spiky'):
        c.ellipse(128, 78, 70, 40, hexc(hair))
        if kind == 'spiky': c.poly([(74,70),(92,30),(108,62),(128,24),(146,60),(166,30),(182,70)], hexc(hair))
        if kind == 'long': c.rrect(60, 70, 84, 160, 12, hexc(hair)); c.rrect(172, 70, 196, 160, 12, hexc(hair))
    elif kind == 'tuft': c.circle(128, 56, 12, hexc(hair)); c.ellipse(136, 46, 8, 10, hexc(hair))
    elif kind == 'bald':
        c.ellipse(70, 100, 14, 26, hexc(hair)); c.ellipse(186, 100, 14, 26, hexc(hair))
    elif kind == 'bun':
        c.ellipse(128, 78, 70, 38, hexc(hair)); c.circle(128, 40, 24, hexc(hair))
    if bow: c.circle(170, 62, 14, hexc(bow)); c.circle(196, 58, 14, hexc(bow)); c.circle(183, 60, 8, W)
    c.circle(104, 122, 9, DARK); c.circle(152, 122, 9, DARK)
    c.circle(107, 119, 3, W); c.circle(155, 119, 3, W)
    c.circle(88, 146, 10, hexc('#FF9AA2', 0.7)); c.circle(168, 146, 10, hexc('#FF9AA2', 0.7))
    if pacifier: c.circle(128, 156, 16, hexc('#7FD3FF')); c.circle(128, 156, 7, W)
    else: c.arc(128, 140, 20, 6, 30, 150, DARK)
    if glasses:
        for x in (104, 152): c.arc(x, 122, 18, 5, 0, 359.9, DARK)
        c.rrect(120, 119, 136, 124, 2, DARK)
    c.save(out + name + '.png')

portrait('mia_baby', '#FFB3C7', '#F2C14E', 'tuft', '#FFFFFF', pacifier=True)
portrait('mia_child', '#A7D8FF', '#F2C14E', 'short', '#FF5A6E', bow='#FF4D6D')
portrait('mia_teen', '#FFE08A', '#F2C14E', 'long', '#9B6BFF')
portrait('mia_adult', '#B8F0CF', '#D9A034', 'long', '#3FA7FF')
portrait('mia_old', '#D8CCFF', '#E4E4EA', 'bun', '#FF8A3D', glasses=True)
portrait('leo_baby', '#A7D8FF', '#7A4A2A', 'tuft', '#FFFFFF', pacifier=True)
portrait('leo_child', '#B8F0CF', '#7A4A2A', 'spiky', '#FFC93C')
portrait('leo_teen', '#FFB3C7', '#7A4A2A', 'spiky', '#3DCB8A')
portrait('leo_adult', '#FFE08A', '#5A3520', 'short', '#3FA7FF')
portrait('leo_old', '#D8CCFF', '#E4E4EA', 'bald', '#9B6BFF', glasses=True)
c = Canvas(440, 100); c.rrect(0, 0, 440, 100, 50, hexc("#2B2D42", 0.88)); c.save(out + "label.png")
c = Canvas(64, 64)  # a soft four-pointed sparkle
for r, a in ((30, 0.15), (20, 0.3), (12, 0.6)): c.circle(32, 32, r, hexc('#FFFFFF', a))
c.poly([(32, 2), (37, 27), (62, 32), (37, 37), (32, 62), (27, 37), (2, 32), (27, 27)], W)
c.save(out + 'sparkle.png')
