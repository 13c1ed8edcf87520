#!/usr/bin/env python3
"""Writes the design calculation's two reference tables from documented ship and gun data.

    Data/SpeedHPTable.dat   horsepower (thousands) by displacement row and design speed
    Data/OrdnanceTable.dat  gun weight and mount armour factor by calibre

How the figures come about (README.md has the longer account):

1. Power. The Admiralty coefficient C = D^(2/3) V^3 / P of every ship in ships.py (test ships and
   POWER_ONLY) is fitted as ln C = c0 + c1 ln D + c2 F, with F = V / D^(1/6) the speed-length
   figure (the fit finds C growing with size and barely with F). P(D, V) = D^(2/3) V^3 / C(D, V)
   is then the installed power of a typical ship of the era.
2. Machinery weight. The calculation charges a flat 50 t per 1000 hp. The plants of capital
   ships of the era (coal, large-tube boilers, reciprocating engines or early turbines) weighed
   more per hp than that, the light turbine plants of destroyers and fast cruisers far less. The
   table therefore holds the power whose flat-rate weight is the plant's weight:
   P x M min(1, D / D0)^s, M for ships of D0 tons and more, less for smaller ones.
3. Band factor. The calculation multiplies by a factor of the displacement band; the table value
   is divided by it, and rows hold from their thousand up without interpolation, so each row is
   set for the middle of its thousand (the 3000-ton row, which also serves every smaller ship, for
   the small ships of the speed in question).
4. Ordnance. Gun weights are the means of the documented guns of each calibre (guns.py). The mount
   armour factor follows A(c) = a (c / 12)^p: the armour of a gunhouse or casemate grows with its
   size, and the calculation has no barbette zone, so the factor also carries the barbette.
5. Calibration. M, D0, s, a and p are searched so that every ship of ships.py balances: its
   total weight by the calculation comes out as close to its displacement as possible, with M as
   near 1 as that allows. The chosen values and every ship's result are printed.

Run from anywhere: python3 tools/reftables/generate.py [--check] [--cpp]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from guns import GUNS, MOUNTS  # noqa: E402
from ships import POWER_ONLY, SHIPS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data", "Data")
ROWS = range(3, 51)
SPEEDS = range(16, 36)
MAX_CALIBRE = 18


def whole_speed(v):
    """The designer takes whole knots; a fraction of a knot is dropped."""
    return int(v)


# --- The design calculation, as far as the calibration needs it -------------------------------

def band_factor(d):
    for limit, f in ((800, 2), (900, 1.9), (1000, 1.8), (1100, 1.7), (1200, 1.6), (1400, 1.5),
                     (1600, 1.4), (1800, 1.3), (2000, 1.2), (4000, 1.1), (6000, 1.05), (8000, 1),
                     (10000, 0.9), (15000, 0.8)):
        if d <= limit:
            return f
    return 0.7


def horsepower(d, v, cell):
    """Computed horsepower of a design; cell(row, speed) gives the table value."""
    r = 3 if d < 3000 else min(d // 1000, 50)
    hp = cell(r, v) * 1000
    if d < 3000:
        hp = round(hp * d / 3000)
    elif d - r * 1000:
        hp += round(hp / r * (d - r * 1000) / 1000)
    return round(hp * band_factor(d))


TURRET_ARMOR_FACTOR = (75, 100, 165, 220, 265)


def crew_per_gun(c):
    return 7 if c <= 3 else (11, 12, 14, 18, 24, 32, 38, 45)[c - 4] if c <= 11 else 50


def zone(d, f, t):
    w = round(t * f * d)
    if d > 25000:
        w = round(w * 0.99)
    elif d < 18000:
        w = round(w * ((18000 - d) / 10000 + 1))
    return round(w * 105 / 100)


def turret_weight(guns, pos, gun, t, tt, cdf):
    weight, factor = gun
    s = TURRET_ARMOR_FACTOR[guns] * factor / 100
    w = round(guns * weight * 2 + (tt / 2 + t) * s)
    if pos == "B":
        w = round(w * 1.1)
    elif pos == "X":
        w = round(w * 1.05)
    elif pos in "DERS":
        w = round(w * (1.05 if cdf else 0.9))
    return w


def design_weights(ship, cell, ordnance):
    """The calculation's weights of a ship; ordnance(c) gives (gun weight, armour factor)."""
    d, v = ship["disp"], whole_speed(ship["speed"])
    b, dk, be, de, ct, sec, t, tt = ship["armour"]
    w = {"hull": d // 34 + d // 4 + 100, "hp": horsepower(d, v, cell)}
    w["machinery"] = round(w["hp"] * 50 / 1000)
    w["armour"] = zone(d, 0.014, b) + zone(d, 0.038, dk) + zone(d, 0.008, be) + zone(d, 0.01, de) + zone(d, 0.001, ct)
    main = ship["main"]
    w["turrets"] = [turret_weight(n, p, ordnance(main), t, tt, ship["cdf"]) for n, p in ship["turrets"]]
    c2, n2, tf = ship["sec"]
    c3, n3 = ship["ter"]
    w2, a2 = ordnance(c2)
    s2 = TURRET_ARMOR_FACTOR[tf] * a2 / 100
    w["secondary"] = round(n2 * w2 + n2 * sec * s2 / (tf or 1)) + n2 * 5
    w["tertiary"] = round(n3 * ordnance(c3)[0]) + n3 * 5
    tc, mounts = ship["torp"]
    w["torpedoes"] = sum(tc * n for n, _ in mounts)
    w["armament"] = sum(w["turrets"]) + w["secondary"] + w["tertiary"] + w["torpedoes"]
    w["fire control"] = (0, 10, 12, 40, 45)[ship["fc"]] + round(d * 0.002)
    w["tps"] = (0, round(d * 0.01) + 200, round(d * 0.012) + 210, round(d * 0.02) + 1000,
                round(d * 0.022) + 1100)[ship["tps"]]
    crew = sum(max(n, 1) for n, _ in ship["turrets"]) * crew_per_gun(main)
    crew += crew_per_gun(c2) * n2 + crew_per_gun(c3) * n3 + sum(3 * n for n, _ in mounts)
    crew += w["machinery"] // 16 + (d // 1000) * 10
    crew += sum(inc for limit, inc in ((1000, 8), (1500, 8), (2000, 10), (3000, 10)) if d > limit)
    w["crew"] = crew
    w["accommodation"] = round(crew * 0.7) if ship["cramped"] else crew
    w["total"] = (w["armour"] + w["machinery"] + w["hull"] + w["armament"] + w["accommodation"]
                  + w["tps"] + w["fire control"])
    return w


# --- Power --------------------------------------------------------------------------------------

def power_points():
    pts = [(s["disp"], s["speed"], s["power"]) for s in SHIPS]
    pts += [(d, v, p) for _, _, _, d, v, p, _ in POWER_ONLY]
    return pts


def speed_length(d, v):
    return v / d ** (1 / 6)


def fit_admiralty(points):
    """Least squares of ln C on (1, ln D, F): solves the 3x3 normal equations."""
    rows = [(1.0, math.log(d), speed_length(d, v), math.log(d ** (2 / 3) * v ** 3 / p)) for d, v, p in points]
    n = 3
    m = [[sum(r[i] * r[j] for r in rows) for j in range(n)] + [sum(r[i] * r[3] for r in rows)] for i in range(n)]
    for i in range(n):
        piv = max(range(i, n), key=lambda k: abs(m[k][i]))
        m[i], m[piv] = m[piv], m[i]
        for k in range(n):
            if k != i:
                f = m[k][i] / m[i][i]
                m[k] = [a - f * b for a, b in zip(m[k], m[i])]
    return tuple(m[i][n] / m[i][i] for i in range(n))


def admiralty_coefficient(coef, d, v):
    return math.exp(coef[0] + coef[1] * math.log(d) + coef[2] * speed_length(d, v))


def installed_power(coef, d, v):
    return d ** (2 / 3) * v ** 3 / admiralty_coefficient(coef, d, v)


def table_power(coef, params, d, v):
    """Installed power scaled to the power whose flat-rate machinery weight is the real plant's
    (params: M, D0, s)."""
    big, d0, s = params
    return installed_power(coef, d, v) * big * min(1.0, (d / d0) ** s)


def small_ship_size(points):
    """ln D against speed over the documented ships under 4000 t: the size of a typical small ship
    of a given speed (fast ones are destroyers, slower ones small cruisers)."""
    small = [(v, math.log(d)) for d, v, _ in points if d < 4000]
    mv = sum(v for v, _ in small) / len(small)
    ml = sum(l for _, l in small) / len(small)
    beta = sum((v - mv) * (l - ml) for v, l in small) / sum((v - mv) ** 2 for v, _ in small)
    return lambda v: math.exp(ml + beta * (v - mv))


SMALL_SHIP_SIZE = small_ship_size(power_points())


def cell_value(coef, params, r, v):
    """Table value (thousands of hp) of row r at speed v, before rounding."""
    if r > 3:
        d = r * 1000 + 500
        return table_power(coef, params, d, v) * r / (d * band_factor(d))
    # The 3000-ton row serves every smaller ship too: it is set for the typical small ship of the
    # speed, averaged (geometric mean) over a third either side of its size so that the steps of
    # the band factor do not show.
    centre = SMALL_SHIP_SIZE(v)
    logs = []
    for i in range(-10, 11):
        d = min(3999, round(centre * 1.35 ** (i / 10)))
        logs.append(math.log(table_power(coef, params, d, v) * 3 / (d * band_factor(d))))
    return math.exp(sum(logs) / len(logs))


def speed_hp_table(coef, params):
    table = {}
    for r in ROWS:
        for v in SPEEDS:
            table[r, v] = max(1, round(cell_value(coef, params, r, v)))
            # More speed never takes less power.
            if v > SPEEDS[0]:
                table[r, v] = max(table[r, v], table[r, v - 1])
    return table


# --- Ordnance -----------------------------------------------------------------------------------

def gun_weight(c):
    if c in GUNS:
        guns = GUNS[c][0]
        return sum(w for _, w, _ in guns) / len(guns)
    if c == 17:
        return math.sqrt(gun_weight(16) * gun_weight(18))
    return 0.0


def armour_factor(a, p, c):
    return round(a * (c / 12) ** p) if c > 0 else 0


def ordnance_rows(a, p):
    rows = []
    for c in range(MAX_CALIBRE + 1):
        code = "N" if c == 0 else "L" if c <= 4 else "M" if c <= 9 else "H"
        if c in GUNS:
            _, shell, mv, rounds = GUNS[c]
        elif c == 17:
            shell = round((GUNS[16][1] + GUNS[18][1]) / 2)
            mv = round((GUNS[16][2] + GUNS[18][2]) / 2)
            rounds = GUNS[18][3]
        else:
            shell = mv = rounds = 0
        ammo = round(shell * rounds / 2240 * 10)
        rows.append((c, code, round(gun_weight(c) * 10), ammo, armour_factor(a, p, c), shell, mv, rounds))
    return rows


def ordnance_lookup(rows):
    table = {r[0]: (r[2] / 10, r[4]) for r in rows}
    return lambda c: table[min(c, MAX_CALIBRE)]


# --- Calibration --------------------------------------------------------------------------------

def balance_errors(table, a, p):
    lookup = ordnance_lookup(ordnance_rows(a, p))
    return [design_weights(s, lambda r, v: table[r, v], lookup)["total"] / s["disp"] - 1 for s in SHIPS]


def calibrate(coef):
    """Grid search; the score is the worst balance error, plus a little for every step of M away
    from the installed power itself."""
    best = None
    for big in [1 + i / 10 for i in range(11)]:
        for d0 in (4000, 6000, 8000, 10000, 12000, 15000):
            for s in (0.6, 0.7, 0.8, 0.9, 1.0, 1.2):
                table = speed_hp_table(coef, (big, d0, s))
                for p in (0.5, 0.75, 1.0, 1.25):
                    for a in range(8, 46, 2):
                        errs = balance_errors(table, a, p)
                        score = max(abs(e) for e in errs) + 0.02 * math.log(big)
                        if best is None or score < best[0]:
                            best = (score, (big, d0, s), a, p)
    return best[1], best[2], best[3]


# --- Output -------------------------------------------------------------------------------------

def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only report; write nothing")
    ap.add_argument("--cpp", action="store_true", help="print the ships as rows for the C++ test")
    args = ap.parse_args()

    coef = fit_admiralty(power_points())
    params, a, p = calibrate(coef)
    table = speed_hp_table(coef, params)
    ordnance = ordnance_rows(a, p)

    print(f"Admiralty coefficient: ln C = {coef[0]:.4f} {coef[1]:+.4f} ln D {coef[2]:+.4f} V/D^(1/6)")
    print(f"Machinery: M = {params[0]}, D0 = {params[1]} t, s = {params[2]}")
    print(f"Mount armour factor: A(c) = {a} (c/12)^{p}")
    print()
    print(f"{'ship':18} {'tons':>6} {'kn':>4} {'real hp':>8} {'C':>5} {'C fit':>5} {'hp':>7} {'total':>6} {'%':>6}")
    lookup = ordnance_lookup(ordnance)
    for s in SHIPS:
        w = design_weights(s, lambda r, v: table[r, v], lookup)
        d, v = s["disp"], s["speed"]
        c_real = d ** (2 / 3) * v ** 3 / s["power"]
        print(f"{s['name']:18} {d:6} {whole_speed(v):4} {s['power']:8} {c_real:5.0f} "
              f"{admiralty_coefficient(coef, d, v):5.0f} {w['hp']:7} {w['total']:6} {w['total'] / d * 100:6.1f}")
    print()
    print("Mounts (calculated weight against the approximate revolving weight, no barbette):")
    for name, c, guns, t, tt, real in MOUNTS:
        print(f"  {name:44} {turret_weight(guns, 'A', lookup(c), t, tt, False):5} t  ({real} t)")
    if args.cpp:
        print()
        for s in SHIPS:
            print(cpp_row(s))
    if args.check:
        return
    header = "Displacement\t" + "\t".join(str(v) for v in SPEEDS)
    write_lines(os.path.join(DATA, "SpeedHPTable.dat"),
                [header] + [f"{r * 1000}\t" + "\t".join(str(table[r, v]) for v in SPEEDS) for r in ROWS])
    write_lines(os.path.join(DATA, "OrdnanceTable.dat"),
                ["Calibre\tCode\tGunWeight\tAmmoWeight\tArmorFactor\tShellLb\tMuzzleVelocity\tRounds"]
                + ["\t".join(str(x) for x in row) for row in ordnance])
    print(f"\nWritten to {DATA}")


def cpp_row(s):
    def num(x):
        return f"{x:g}"
    arm = ", ".join(num(x) for x in s["armour"])
    turrets = ", ".join(f"{{{n}, '{pos}'}}" for n, pos in s["turrets"])
    mounts = ", ".join(f"{{{n}, '{pos}'}}" for n, pos in s["torp"][1])
    c2, n2, tf = s["sec"]
    c3, n3 = s["ter"]
    return (f'    {{"{s["name"]}", "{s["navy"]}", {s["year"]}, {s["kind"]}, {s["disp"]}, {whole_speed(s["speed"])}, '
            f'{{{arm}}}, {s["main"]}, {{{turrets}}}, {c2}, {n2}, {tf}, {c3}, {n3}, {s["torp"][0]}, {{{mounts}}}, '
            f'{s["fc"]}, {s["tps"]}, {"true" if s["cramped"] else "false"}, {"true" if s["cdf"] else "false"}}},')


if __name__ == "__main__":
    main()
