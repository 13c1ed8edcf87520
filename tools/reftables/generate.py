#!/usr/bin/env python3
"""Writes the design calculation's two reference tables from documented ship and gun data.

    Data/SpeedHPTable.dat   horsepower (thousands) by displacement row and design speed
    Data/OrdnanceTable.dat  gun weight and mount armour factor by calibre

How the figures come about (README.md has the longer account):

1. Power. The Admiralty coefficient C = D^(2/3) V^3 / P of every ship in ships.py (SHIPS,
   UNBALANCED and POWER_ONLY) is fitted as ln C = c0 + c1 ln D + c2 F, with F = V / D^(1/6) the
   speed-length figure. P(D, V) = D^(2/3) V^3 / C(D, V) is the installed power of a typical ship.
2. The 3000-ton row serves every design under 4000 t. At the speeds of the fitted small ships
   its values are the whole numbers, never falling with speed, that balance those ships best.
3. The larger rows follow a surface, P(D, V) times a factor of speed and size, each row set for
   the middle of its thousand and divided by its band factor; the rows between row 3 and the
   surface step geometrically, so that no row boundary makes the power jump.
4. Ordnance. Gun weights are the means of the documented guns of each calibre (guns.py). The mount
   armour factor follows A(c) = a (c / 12)^p: the armour of a gunhouse or casemate grows with its
   size, and the calculation has no barbette zone, so the factor also carries the barbette.
5. Calibration. a, p and the surface's factor are searched so that the fitted ships (those not
   in HELD_OUT) balance: each total as close to the displacement as possible, no stock design
   over its displacement, and the power of a ship of 6000 t and more within 25 per cent of her
   installed power where the balance allows. The chosen values and every ship's result are
   printed, the held-out ships apart.

Run from anywhere: python3 tools/reftables/generate.py [--check] [--cpp]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from guns import GUNS, MOUNTS  # noqa: E402
from ships import HELD_OUT, POWER_ONLY, SHIPS, STOCK, STOCK_CHANGES, UNBALANCED  # noqa: E402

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
    pts = [(s["disp"], s["speed"], s["power"]) for s in SHIPS + UNBALANCED]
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


# --- The horsepower table ------------------------------------------------------------------------
#
# Within a row the calculation's power grows in proportion to the displacement and is multiplied
# by the band factor, so a row is best described by its power per ton and band, u = T / r
# (T the table value in thousands of hp, r the row): a design of D tons gets about u x D x band(D)
# hp. At the first ton of a row the power moves from u(r - 1) to u(r) with the band factor
# unchanged, so neighbouring rows must hold nearly the same u or the power jumps there.

FLAT_COST = 0.05 # cost of a value of the 3000-ton row equal to the one for one knot less
ROW_STEP = 1.12  # largest ratio of u between neighbouring rows the generator allows itself


# Sizes (tons) and speeds (knots) of the ships the surface's factor is fitted to; beyond them the
# factor stays at its value on the edge, and the power follows the Admiralty law alone.
SURFACE_SIZES = (6000, 32000)
SURFACE_SPEEDS = (18, 31)


def surface_power(coef, params, d, v):
    """Power of the table for rows 4 to 50: the installed power of a typical ship of the size and
    speed, times a factor of speed and size (params: m0 to m2)."""
    m0, m1, m2 = params
    x = (min(max(v, SURFACE_SPEEDS[0]), SURFACE_SPEEDS[1]) - 22) / 10
    y = math.log(min(max(d, SURFACE_SIZES[0]), SURFACE_SIZES[1]) / 20000)
    return installed_power(coef, d, v) * math.exp(m0 + m1 * x + m2 * y)


def surface_per_ton(coef, params, r, v):
    d = r * 1000 + 500  # rows are not interpolated: set each for the middle of its thousand
    return surface_power(coef, params, d, v) / (d * band_factor(d))


def speed_hp_table(coef, params, row3):
    """The table: row3 maps the speeds of the small ships to the 3000-ton row's values (the
    thousands of hp that serve every design under 4000 t); the rows from a join row on follow the
    surface, and the rows between step geometrically from row 3 to the join row at every speed.
    The join row is the first that no speed reaches with steps of more than ROW_STEP."""
    first = min(row3)
    surface = {(r, v): surface_per_ton(coef, params, r, v) for r in ROWS if r > 3 for v in SPEEDS}
    row3_per_ton = {}
    for v in SPEEDS:
        if v in row3:
            row3_per_ton[v] = row3[v] / 3
        else:
            # Below the speeds of the small ships the row takes the surface's power per ton of
            # the 4000-ton row, never more than at the first of those speeds.
            row3_per_ton[v] = min(row3[first] / 3, surface[4, v])

    def steps_within(r):
        return all(1 / ROW_STEP <= (surface[r, v] / row3_per_ton[v]) ** (1 / (r - 3)) <= ROW_STEP for v in SPEEDS)

    joined = next((r for r in range(4, 51) if steps_within(r)), 50)
    table = {}
    for v in SPEEDS:
        u3 = row3_per_ton[v]
        step = (surface[joined, v] / u3) ** (1 / (joined - 3))
        for r in ROWS:
            if r == 3:
                value = row3[v] if v in row3 else max(1, round(u3 * 3))
            else:
                value = max(1, round((u3 * step ** (r - 3) if r < joined else surface[r, v]) * r))
            # More speed never takes less power.
            table[r, v] = max(value, table[r, v - 1]) if v > SPEEDS[0] else value
    limit_row_steps(table)
    return table


def limit_row_steps(table, limit=1.14):
    """Where the first ton of a row still gets more than `limit` times the power of the ton
    before it (or less than 1 / limit), moves the row's value towards the row before. A row that
    begins on a band boundary needs this: its first ton takes the band factor below the boundary,
    the rest of the row the one above. Power keeps rising with speed."""
    def power(d, v):
        return horsepower(d, v, lambda rr, vv: table[rr, vv])
    for r in range(4, 51):
        for v in SPEEDS:
            while power(r * 1000, v) > limit * power(r * 1000 - 1, v):
                table[r, v] -= 1
            while power(r * 1000, v) * limit < power(r * 1000 - 1, v):
                table[r, v] += 1
        for v in SPEEDS[1:]:
            table[r, v] = max(table[r, v], table[r, v - 1])


def largest_row_step(table):
    """Largest ratio of the calculation's power from one ton to the next at a row boundary, over
    every speed (the steps inside a row are those of the band factor)."""
    worst = 1.0
    for v in SPEEDS:
        for r in range(4, 51):
            below = horsepower(r * 1000 - 1, v, lambda rr, vv: table[rr, vv])
            here = horsepower(r * 1000, v, lambda rr, vv: table[rr, vv])
            worst = max(worst, here / below, below / here)
    return worst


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

def stock_variant(ship):
    """The ship as its stock design enters it: the changes of STOCK_CHANGES, then as many
    secondary and tertiary guns as the designer's limits allow."""
    s = dict(ship, **STOCK_CHANGES.get(ship["name"], {}))
    d = s["disp"]
    limit = min(d // 500 + 4, 24) + ((d - 10000) // 4000 if d > 10000 else 0)
    c2, n2, tf = s["sec"]
    c3, n3 = s["ter"]
    s["sec"] = (c2, max(0, min(n2, limit - 2 * c2, 24)), tf)
    s["ter"] = (c3, max(0, min(n3, limit - 2 * c3, 24)))
    return s


def balance_error(ship, table, lookup):
    return design_weights(ship, lambda r, v: table[r, v], lookup)["total"] / ship["disp"] - 1


def case_cost(case, error, hp):
    """What a result costs the fit. A stock design (case["stock"]) counts only by the colour of
    its total: over the displacement (red in the window) costs most, under 90 per cent a little.
    A ship costs her error, much more beyond 10 and 15 per cent, and for a ship of 6000 t and
    more a power (hp, 0 for none) more than 25 per cent off her installed power."""
    if case.get("stock"):
        return 1000 if error > 0 else (10 - 100 * error if error < -0.10 else 0)
    cost = abs(error) * 10 + (30 if abs(error) > 0.15 else 10 if abs(error) > 0.10 else 0)
    if case["disp"] >= 6000 and hp:
        cost += 10 * max(0.0, abs(math.log(hp / case["power"])) - math.log(1.25))
    return cost


def fitted_ships():
    return [s for s in SHIPS if s["name"] not in HELD_OUT]


def cases(ships):
    """Each ship, and the stock design beside it where it has one."""
    for s in ships:
        yield s
        if s["name"] in STOCK:
            yield dict(stock_variant(s), stock=True)


def fit_row3(lookup):
    """The 3000-ton row at the speeds of the fitted ships under 4000 t: the values, never falling
    with speed, whose summed cost over those ships (and their stock designs) is least. Each ship
    depends on the value of its own speed only, so a walk over the speeds finds the best."""
    small = [c for c in cases(fitted_ships()) if c["disp"] < 4000]
    speeds = list(range(min(whole_speed(c["speed"]) for c in small), SPEEDS[-1] + 1))
    values = range(4, 40)

    def cost(v, t):
        return sum(case_cost(c, balance_error(c, {(3, v): t}, lookup), 0)
                   for c in small if whole_speed(c["speed"]) == v)

    # A value equal to the one for the next lower speed costs a little: the row should rise
    # with speed wherever the ships allow it.
    def extended(prev, v, t):
        return prev[0] + cost(v, t) + (FLAT_COST if prev[1][-1] == t else 0), prev[1] + [t]

    best = {t: (cost(speeds[0], t), [t]) for t in values}
    for v in speeds[1:]:
        best = {t: min((extended(best[u], v, t) for u in values if u <= t), key=lambda x: x[0]) for t in values}
    return dict(zip(speeds, min(best.values(), key=lambda x: x[0])[1]))


def fit_cost(coef, params, row3, lookup):
    table = speed_hp_table(coef, params, row3)
    total = 0.0
    for c in cases(fitted_ships()):
        if c["disp"] >= 4000:
            hp = horsepower(c["disp"], whole_speed(c["speed"]), lambda r, v: table[r, v])
            total += case_cost(c, balance_error(c, table, lookup), hp)
    return total


def nelder_mead(f, x0, steps, iterations):
    n = len(x0)
    points = [list(x0)] + [[x + (steps[i] if i == j else 0) for j, x in enumerate(x0)] for i in range(n)]
    values = [f(p) for p in points]
    for _ in range(iterations):
        order = sorted(range(n + 1), key=lambda i: values[i])
        points, values = [points[i] for i in order], [values[i] for i in order]
        centre = [sum(p[j] for p in points[:-1]) / n for j in range(n)]
        worst = points[-1]
        reflected = [c + (c - w) for c, w in zip(centre, worst)]
        fr = f(reflected)
        if fr < values[0]:
            expanded = [c + 2 * (c - w) for c, w in zip(centre, worst)]
            fe = f(expanded)
            points[-1], values[-1] = (expanded, fe) if fe < fr else (reflected, fr)
        elif fr < values[-2]:
            points[-1], values[-1] = reflected, fr
        else:
            contracted = [c + 0.5 * (w - c) for c, w in zip(centre, worst)]
            fc = f(contracted)
            if fc < values[-1]:
                points[-1], values[-1] = contracted, fc
            else:
                for i in range(1, n + 1):
                    points[i] = [a + 0.5 * (b - a) for a, b in zip(points[0], points[i])]
                    values[i] = f(points[i])
    i = min(range(n + 1), key=lambda k: values[k])
    return points[i], values[i]


def calibrate(coef):
    """For each mount armour factor of a small grid: the 3000-ton row, then the surface's
    factor by simplex searches from a few starting points (the cost has many local minima). The
    least cost wins."""
    best = None
    for p in (1.0,):
        for a in (16, 20, 24, 28, 32):
            lookup = ordnance_lookup(ordnance_rows(a, p))
            row3 = fit_row3(lookup)
            for start in ([0.4, 0.2, 0.1], [0.5, 0.0, 0.3], [0.3, 0.5, -0.2]):
                params, cost = nelder_mead(lambda x: fit_cost(coef, x, row3, lookup), start, [0.2, 0.2, 0.2], 150)
                if best is None or cost < best[0]:
                    best = (cost, params, row3, a, p)
    return best[1:]


# --- Output -------------------------------------------------------------------------------------

def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def review(table, lookup):
    """Each ship's figures: fitted (F), held out (H) or not balanced (U)."""
    print(f"{'':2}{'ship':18} {'tons':>6} {'kn':>3} {'installed':>9} {'hp':>7} {'ratio':>5} {'total':>6} {'%':>6}  stock")
    groups = {"F": [], "H": [], "U": []}
    for s in SHIPS + UNBALANCED:
        tag = "U" if s in UNBALANCED else "H" if s["name"] in HELD_OUT else "F"
        w = design_weights(s, lambda r, v: table[r, v], lookup)
        error = w["total"] / s["disp"] - 1
        groups[tag].append(error)
        stock = ""
        if s["name"] in STOCK:
            stock = f"{100 * (1 + balance_error(stock_variant(s), table, lookup)):6.1f}"
        print(f"{tag:2}{s['name']:18} {s['disp']:6} {whole_speed(s['speed']):3} {s['power']:9} {w['hp']:7} "
              f"{w['hp'] / s['power']:5.2f} {w['total']:6} {100 * (1 + error):6.1f}  {stock}")
    for tag, name in (("F", "fitted"), ("H", "held out"), ("U", "not balanced")):
        errors = groups[tag]
        within = sum(1 for e in errors if abs(e) <= 0.10)
        print(f"{name}: {len(errors)} ships, {within} within 10 per cent, worst {100 * max(errors, key=abs):+.1f} per cent, "
              f"mean absolute {100 * sum(abs(e) for e in errors) / len(errors):.1f}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only report; write nothing")
    ap.add_argument("--cpp", action="store_true", help="print the ships as rows for the C++ test")
    args = ap.parse_args()

    coef = fit_admiralty(power_points())
    params, row3, a, p = calibrate(coef)
    table = speed_hp_table(coef, params, row3)
    ordnance = ordnance_rows(a, p)
    lookup = ordnance_lookup(ordnance)

    print(f"Admiralty coefficient: ln C = {coef[0]:.4f} {coef[1]:+.4f} ln D {coef[2]:+.4f} V/D^(1/6)")
    print(f"Surface: installed power x exp({params[0]:.3f} {params[1]:+.3f} x {params[2]:+.3f} y), "
          f"x = (V - 22)/10 for {SURFACE_SPEEDS[0]} to {SURFACE_SPEEDS[1]} kn, "
          f"y = ln(D/20000) for {SURFACE_SIZES[0]} to {SURFACE_SIZES[1]} t")
    print("3000-ton row at the small ships' speeds: " + ", ".join(f"{v} kn {t}" for v, t in sorted(row3.items())))
    print(f"Mount armour factor: A(c) = {a} (c/12)^{p}")
    print(f"Largest step from one ton to the next at a row boundary: {100 * (largest_row_step(table) - 1):.1f} per cent")
    print()
    review(table, lookup)
    print()
    print("Mounts (calculated weight against the approximate revolving weight, no barbette):")
    for name, c, guns, t, tt, real in MOUNTS:
        print(f"  {name:44} {turret_weight(guns, 'A', lookup(c), t, tt, False):5} t  ({real} t)")
    if args.cpp:
        print()
        for s in SHIPS + UNBALANCED:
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


TYPE_NAMES = {0: "BB", 1: "BC", 2: "B", 3: "CA", 4: "CL", 6: "DD", 9: "AV"}


def cpp_row(s):
    def num(x):
        return f"{x:g}"
    arm = ", ".join(num(x) for x in s["armour"])
    turrets = ", ".join(f"{{{n}, '{pos}'}}" for n, pos in s["turrets"])
    mounts = ", ".join(f"{{{n}, '{pos}'}}" for n, pos in s["torp"][1])
    c2, n2, tf = s["sec"]
    c3, n3 = s["ter"]
    group = "kNotBalanced" if s in UNBALANCED else "kHeldOut" if s["name"] in HELD_OUT else "kFitted"
    return (f'    {{"{s["name"]}", "{s["navy"]}", {s["year"]}, {group}, TShipType::{TYPE_NAMES[s["kind"]]}, '
            f'{s["disp"]}, {whole_speed(s["speed"])}, {s["power"]}, '
            f'{{{arm}}}, {s["main"]}, {{{turrets}}}, {c2}, {n2}, {tf}, {c3}, {n3}, {s["torp"][0]}, {{{mounts}}}, '
            f'{s["fc"]}, {s["tps"]}, {"true" if s["cramped"] else "false"}, {"true" if s["cdf"] else "false"}}},')


if __name__ == "__main__":
    main()
