"""Simplified flags of the navies of 1914-18, drawn pixel by pixel and written as 24-bit BMP.

Each flag is a function of (u, v) with u across from the hoist (0..1) and v down from the top
(0..1) that gives an (r, g, b) colour; every pixel averages a 4 x 4 grid of samples so that
edges, discs and stars come out smooth.
"""

import math
import struct

WIDTH, HEIGHT = 120, 80
SAMPLES = 4

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (200, 16, 46)
BLUE = (0, 36, 125)
NAVY = (1, 33, 105)
GREEN = (0, 140, 69)
YELLOW = (254, 221, 0)
FRENCH_BLUE = (0, 35, 149)
FRENCH_RED = (237, 41, 57)
RUSSIAN_BLUE = (0, 57, 166)
RUSSIAN_RED = (213, 43, 30)
US_RED = (178, 34, 52)
US_BLUE = (60, 59, 110)
TURKISH_RED = (227, 10, 23)
GREEK_BLUE = (13, 94, 175)
BRAZIL_GREEN = (0, 148, 64)
BRAZIL_BLUE = (48, 38, 129)


def star(x, y, cx, cy, r, points=5, inner=0.382, turn=0.0):
    """True when (x, y) lies inside a regular star centred on (cx, cy), one point upwards."""
    dx, dy = x - cx, y - cy
    d = math.hypot(dx, dy)
    if d > r:
        return False
    if d == 0:
        return True
    a = (math.atan2(dx, -dy) - turn) % (2 * math.pi / points)
    half = math.pi / points
    # Distance to the edge between a point (radius r, angle 0) and a notch (radius r*inner,
    # angle half), along the direction a.
    if a > half:
        a = 2 * half - a
    px, py = r, 0.0
    qx, qy = r * inner * math.cos(half), r * inner * math.sin(half)
    ux, uy = math.cos(a), math.sin(a)
    ex, ey = qx - px, qy - py
    denom = ux * ey - uy * ex
    t = (px * ey - py * ex) / denom if denom else r
    return d <= t


def great_britain(u, v):
    # Union Flag: the cross of St George over the saltires of St Andrew and St Patrick, the red
    # saltire set off the centre line (below it at the hoist, above it in the fly).
    w, h = WIDTH, HEIGHT
    x, y = (u - 0.5) * w, (v - 0.5) * h
    if abs(x) < h / 10 or abs(y) < h / 10:
        return RED
    if abs(x) < h / 6 or abs(y) < h / 6:
        return WHITE
    diag = math.hypot(w, h)
    for sign in (1, -1):
        offset = (y - sign * x * h / w) * w / diag  # perpendicular, positive below the line
        if abs(offset) < h / 10:
            red = 0 < offset < h / 15 if x < 0 else -h / 15 < offset < 0
            return RED if red else WHITE
    return BLUE


def germany(u, v):
    # Black, white and red of the Empire.
    return BLACK if v < 1 / 3 else WHITE if v < 2 / 3 else RED


def france(u, v):
    return FRENCH_BLUE if u < 1 / 3 else WHITE if u < 2 / 3 else FRENCH_RED


def russia(u, v):
    return WHITE if v < 1 / 3 else RUSSIAN_BLUE if v < 2 / 3 else RUSSIAN_RED


def italy(u, v):
    # Green, white and red with the shield of Savoy (a white cross on red, bordered blue).
    x, y = u * WIDTH, v * HEIGHT
    cx, cy = WIDTH / 2, HEIGHT / 2
    w, h = WIDTH * 0.16, HEIGHT * 0.34
    if abs(x - cx) < w / 2 and cy - h / 2 < y < cy + h / 2:
        # Shield with a rounded foot.
        fy = cy + h / 2 - w / 2
        if y < fy or math.hypot(x - cx, y - fy) < w / 2:
            inner_w, b = w / 2 - 1.6, 1.6
            if abs(x - cx) > inner_w or y < cy - h / 2 + b or (y >= fy and math.hypot(x - cx, y - fy) > w / 2 - b):
                return (0, 80, 170)
            if abs(x - cx) < w * 0.09 or abs(y - (cy - h * 0.08)) < h * 0.06:
                return WHITE
            return RED
    return (0, 146, 70) if u < 1 / 3 else WHITE if u < 2 / 3 else (206, 43, 55)


def austria_hungary(u, v):
    # War ensign: red-white-red with the crowned shield of the same colours near the hoist.
    x, y = u * WIDTH, v * HEIGHT
    cx, cy = WIDTH * 0.36, HEIGHT * 0.5
    w, h = WIDTH * 0.15, HEIGHT * 0.36
    if abs(x - cx) < w / 2 and cy - h / 2 < y < cy + h / 2:
        fy = cy + h / 2 - w / 2
        if y < fy or math.hypot(x - cx, y - fy) < w / 2:
            if abs(x - cx) > w / 2 - 1.2 or y < cy - h / 2 + 1.2:
                return (212, 175, 55)
            return WHITE if abs(y - cy) < h / 6 else RED
    # Crown above the shield.
    if abs(x - cx) < w * 0.4 and cy - h / 2 - HEIGHT * 0.1 < y < cy - h / 2 - 1:
        return (212, 175, 55)
    return RED if v < 1 / 3 or v >= 2 / 3 else WHITE


def united_states(u, v):
    # Thirteen stripes and the forty-eight stars of 1912 in six rows of eight.
    stripe = int(v * 13)
    if u < 0.4 and v < 7 / 13:
        cw, ch = 0.4 * WIDTH, 7 / 13 * HEIGHT
        x, y = u * WIDTH, v * HEIGHT
        for row in range(6):
            for col in range(8):
                sx = (col + 0.5) * cw / 8
                sy = (row + 0.5) * ch / 6
                if star(x, y, sx, sy, ch / 6 * 0.42):
                    return WHITE
        return US_BLUE
    return US_RED if stripe % 2 == 0 else WHITE


def japan(u, v):
    # Naval ensign: the sun set towards the hoist with sixteen rays.
    x, y = u * WIDTH, v * HEIGHT
    cx, cy = WIDTH * 0.45, HEIGHT * 0.5
    r = HEIGHT * 0.3
    d = math.hypot(x - cx, y - cy)
    if d < r:
        return (188, 0, 45)
    a = math.atan2(y - cy, x - cx)
    if int((a + math.pi / 32) / (math.pi / 8)) % 2 == 0:
        return (188, 0, 45)
    return WHITE


def ottoman(u, v):
    # White crescent and star on red.
    x, y = u * WIDTH, v * HEIGHT
    cx, cy = WIDTH * 0.42, HEIGHT * 0.5
    r1, r2 = HEIGHT * 0.25, HEIGHT * 0.2
    if math.hypot(x - cx, y - cy) < r1 and math.hypot(x - (cx + HEIGHT * 0.0625), y - cy) > r2:
        return WHITE
    if star(x, y, cx + HEIGHT * 0.3, cy, HEIGHT * 0.125, turn=-math.pi / 2):
        return WHITE
    return TURKISH_RED


def greece(u, v):
    # Nine stripes of blue and white with the white cross on a blue canton.
    x, y = u * WIDTH, v * HEIGHT
    s = HEIGHT / 9
    if x < 5 * s and y < 5 * s:
        if abs(x - 2.5 * s) < s / 2 or abs(y - 2.5 * s) < s / 2:
            return WHITE
        return GREEK_BLUE
    return GREEK_BLUE if int(v * 9) % 2 == 0 else WHITE


def brazil(u, v):
    # Green field, yellow rhombus, blue globe crossed by a white band.
    x, y = u * WIDTH, v * HEIGHT
    cx, cy = WIDTH / 2, HEIGHT / 2
    gx, gy = WIDTH / 2 - WIDTH * 0.085, HEIGHT / 2 - HEIGHT * 0.085
    if abs(x - cx) / gx + abs(y - cy) / gy > 1:
        return BRAZIL_GREEN
    r = HEIGHT * 0.25
    if math.hypot(x - cx, y - cy) < r:
        # The band: part of a large circle below the globe's centre.
        bcx, bcy, br = cx - r * 0.4, cy + r * 2.0, r * 2.4
        d = math.hypot(x - bcx, y - bcy)
        if br - r * 0.12 < d < br + r * 0.12:
            return WHITE
        return BRAZIL_BLUE
    return YELLOW


FLAGS = {
    "GreatBritain.bmp": great_britain,
    "Germany.bmp": germany,
    "France.bmp": france,
    "Russia.bmp": russia,
    "Italy.bmp": italy,
    "AustriaHungary.bmp": austria_hungary,
    "UnitedStates.bmp": united_states,
    "Japan.bmp": japan,
    "Ottoman.bmp": ottoman,
    "Greece.bmp": greece,
    "Brazil.bmp": brazil,
}


def render(draw):
    rows = []
    for py in range(HEIGHT):
        row = []
        for px in range(WIDTH):
            acc = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = draw((px + (sx + 0.5) / SAMPLES) / WIDTH, (py + (sy + 0.5) / SAMPLES) / HEIGHT)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            n = SAMPLES * SAMPLES
            row.append(tuple(int(round(a / n)) for a in acc))
        rows.append(row)
    return rows


def bmp_bytes(rows):
    """A 24-bit uncompressed BMP: rows bottom-up, blue-green-red, each padded to 4 bytes."""
    height, width = len(rows), len(rows[0])
    pad = (4 - (width * 3) % 4) % 4
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            pixels += bytes((b, g, r))
        pixels += b"\0" * pad
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)
