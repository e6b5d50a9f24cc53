#!/usr/bin/env python3
"""Draws the demo server's dish pictures, property icons and home banners into
fixtures/files/pictures/.

Run from tools/demo-server. Plain PNGs written with the standard library: a dish is a plate
on a table with its toppings, an icon a coloured sign on a transparent ground, a banner a
gradient with a gift or a target on its right (in the middle of the loyalty tab's square
tiles). Files below unsized/ are served without a size announcement, those below slow/ slowly
(FileShelf).
"""
import math
import struct
import zlib

OUT = "fixtures/files/pictures/"


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(
        b"IEND", b"")


def dish(width, height, table, crust, sauce, topping):
    cx, cy = width / 2, height / 2
    radius = min(width, height) * 0.42
    spots = [(math.cos(a) * radius * r, math.sin(a) * radius * r)
             for a, r in [(i * 2.4, 0.25 + 0.5 * ((i * 7) % 10) / 10) for i in range(14)]]

    def pixel(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d > radius * 1.08:
            stripe = (y // max(1, height // 12)) % 2
            return bytes(c - 12 * stripe for c in table) + b"\xff"
        if d > radius:
            return b"\xf4\xf4\xf0\xff"
        if d > radius * 0.86:
            return bytes(crust) + b"\xff"
        for sx, sy in spots:
            if math.hypot(dx - sx, dy - sy) < radius * 0.09:
                return bytes(topping) + b"\xff"
        return bytes(sauce) + b"\xff"

    return png(width, height, pixel)


def icon(size, colour, shape):
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        return bytes(colour) + b"\xff" if shape(u, v) else b"\x00\x00\x00\x00"

    return png(size, size, pixel)


def chili(u, v):
    return (u * u) / 0.2 + ((v - 0.1 - 0.4 * u * u) ** 2) / 0.05 < 1 or (abs(u + 0.55) < 0.12 and -0.5 < v < 0.05)


def leaf(u, v):
    return (u + v) ** 2 / 1.4 + (u - v) ** 2 / 0.25 < 1


def banner(width, height, top, bottom, emblem, accent, ribbon=(250, 220, 90), across=0.72):
    cx, cy = width * across, height * 0.5
    radius = min(width, height) * 0.32

    def pixel(x, y):
        if emblem == "gift" and abs(x - cx) < radius and abs(y - cy) < radius * 0.8:
            if abs(x - cx) < radius * 0.12 or abs(y - cy) < radius * 0.12:
                return bytes(ribbon) + b"\xff"
            return bytes(accent) + b"\xff"
        if emblem == "target":
            d = math.hypot(x - cx, y - cy)
            if d < radius * 1.2 and int(d / (radius * 0.25)) % 2 == 0:
                return bytes(accent) + b"\xff"
        t = y / height
        return bytes(int(a + (b - a) * t) for a, b in zip(top, bottom)) + b"\xff"

    return png(width, height, pixel)


def write(name, data):
    with open(OUT + name, "wb") as f:
        f.write(data)


def main():
    margherita = dict(table=(150, 110, 80), crust=(222, 170, 96), sauce=(205, 60, 40), topping=(250, 240, 215))
    pepperoni = dict(table=(90, 120, 100), crust=(214, 160, 90), sauce=(200, 80, 45), topping=(150, 30, 30))
    focaccia = dict(table=(120, 120, 140), crust=(200, 150, 80), sauce=(235, 200, 120), topping=(90, 130, 60))
    calzone = dict(table=(140, 100, 120), crust=(210, 150, 85), sauce=(230, 180, 110), topping=(180, 90, 50))
    write("cards/margherita.png", dish(800, 600, **margherita))
    write("cards/margherita-small.png", dish(200, 150, **margherita))
    write("cards/focaccia.png", dish(600, 600, **focaccia))
    write("cards/pepperoni-small.png", dish(200, 150, **pepperoni))
    write("cards/slow/pepperoni.png", dish(800, 600, **pepperoni))
    write("cards/unsized/calzone.png", dish(800, 600, **calzone))
    write("cards/calzone-small.png", dish(200, 150, **calzone))
    write("cards/spicy.png", icon(48, (210, 40, 30), chili))
    write("cards/veggie.png", icon(48, (60, 150, 60), leaf))

    write("home/first-present.png", banner(600, 300, (240, 130, 110), (190, 100, 80), "gift", (70, 210, 190)))
    write("home/share.png", banner(600, 300, (110, 135, 240), (85, 90, 180), "target", (215, 150, 250)))
    write("home/auth.png", banner(640, 240, (120, 200, 160), (60, 140, 120), "target", (250, 240, 200)))
    write("home/loyalty.png", banner(656, 260, (250, 200, 120), (220, 140, 70), "target", (255, 235, 180)))
    sections = [margherita, pepperoni, focaccia, calzone,
                dict(table=(100, 140, 170), crust=(240, 240, 240), sauce=(120, 200, 230), topping=(250, 250, 250))]
    for number, looks in enumerate(sections, start=1):
        write("home/section-%d.png" % number, dish(240, 240, **looks))
    presents = [(200, 90, 90), (230, 190, 60), (120, 80, 60), (220, 110, 50), (90, 120, 200), (60, 160, 110)]
    for number, accent in enumerate(presents, start=1):
        write("home/present-%d.png" % number, banner(200, 200, (245, 245, 240), (220, 220, 215), "gift", accent))
    # The loyalty tab's ways to earn: square tiles with the emblem in the middle.
    write("home/way-invite.png", banner(300, 300, (110, 135, 240), (85, 90, 180), "target", (215, 150, 250), across=0.5))
    write("home/way-first-buy.png", banner(300, 300, (240, 130, 110), (190, 100, 80), "gift", (70, 210, 190), across=0.5))
    write("home/way-birthday.png", banner(300, 300, (250, 175, 200), (215, 110, 160), "gift", (255, 250, 245), across=0.5))
    write("home/way-share.png", banner(300, 300, (120, 200, 160), (60, 140, 120), "target", (250, 240, 200), across=0.5))


if __name__ == "__main__":
    main()
