#!/usr/bin/env python3
"""Writes the design calculation's two reference tables from documented ship and gun data.

    Data/SpeedHPTable.dat   horsepower (thousands) by displacement row and design speed
    Data/OrdnanceTable.dat  gun weight and mount armour factor by calibre

How the figures come about (README.md has the longer account):

1. Power. The Admiralty coefficient C = D^(2/3) V^3 / P of every ship in ships.py (SHIPS,
   UNBALANCED and POWER_ONLY) is fitted as ln C = c0 + c1 ln D + c2 F, with F = V / D^(1/6) the
   speed-length figure. P(D, V) = D^(2/3) V^3 / C(D, V) is the installed power of a typical ship;
   times a factor of speed and size it gives the shape of the table where no ship fixes a cell.
2. The horsepower table is a mixed-integer program over its 960 cells: in every row power grows
   at least with the square of the speed (for every pair of speeds, less the rounding to whole
   thousands), never falls with speed and from one knot to the next grows at most with the sixth
   power of the speed (plus that rounding), and each knot costs at least as much as any slower
   knot of its row, less one thousand hp; from one ton to the next the power rises by at most
   15 per cent and falls by at most 5 (less the rounding) where no band factor steps, and a
   bigger row never needs less power at any speed; every warship stock design weighs 80 to 100
   per cent of its displacement, at least 25 of them 90 or more. Under these rules the program first finds
   the most reference ships within 10 per cent of their displacement (proven optimal), then the
   table nearest balance, smooth and nearest the shape.
3. Ordnance. Gun weights are the means of the documented guns of each calibre (guns.py). The mount
   armour factor follows A(c) = a (c / 12)^p: the armour of a gunhouse or casemate grows with its
   size, and the calculation has no barbette zone, so the factor also carries the barbette.
4. The shipped table is fitted on every ship of SHIPS; a second fit on the ships not in HELD_OUT
   shows how the held-out ships come out under a table that did not see them.

Needs numpy and scipy (scripts/install-deps.sh --tools). Run from anywhere:
    /usr/bin/python3 tools/reftables/generate.py [--check] [--cpp]
"""
import argparse
import math
import os
import sys

try:
    import numpy as np
    from scipy.optimize import Bounds, LinearConstraint, milp
    from scipy.sparse import lil_matrix
except ImportError:
    sys.exit("generate.py needs numpy and scipy (Debian: python3-scipy; scripts/install-deps.sh --tools installs it)")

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


# --- The design calculation, as far as the fit needs it ----------------------------------------
#
# The program computes in x87 extended precision (long double) and rounds halves to even; numpy's
# longdouble is that type on x86-64, so the totals here are the program's to the ton.

L = np.longdouble
F = np.float32


def round_int(x):
    """A real to the nearest integer, an exact half to the even neighbour."""
    return int(np.rint(L(x)))


BANDS = ((800, "2"), (900, "1.9"), (1000, "1.8"), (1100, "1.7"), (1200, "1.6"), (1400, "1.5"), (1600, "1.4"),
         (1800, "1.3"), (2000, "1.2"), (4000, "1.1"), (6000, "1.05"), (8000, "1"), (10000, "0.9"),
         (15000, "0.8"))


def band_factor(d):
    for limit, f in BANDS:
        if d <= limit:
            return L(f)
    return L("0.7")


def horsepower(d, v, cell):
    """Computed horsepower of a design of d tons at v knots; cell(row, speed) gives the table
    value (thousands of hp)."""
    r = 3 if d < 3000 else min(d // 1000, 50)
    hp = cell(r, v) * 1000
    if d < 3000:
        hp = round_int(L(hp * d) / L(3000))
    elif d - r * 1000:
        hp += round_int(L(hp) / L(r) * L(d - r * 1000) / L(1000))
    return round_int(L(hp) * band_factor(d))


TURRET_ARMOR_FACTOR = (75, 100, 165, 220, 265)


def crew_per_gun(c):
    return 7 if c <= 3 else (11, 12, 14, 18, 24, 32, 38, 45)[c - 4] if c <= 11 else 50


def zone(d, f, t):
    w = round_int(L(F(t)) * L(f) * L(d))
    if d > 25000:
        w = round_int(L(w) * L("0.99"))
    elif d < 18000:
        w = round_int(L(w) * (L(18000 - d) / L(10000) + L(1)))
    return round_int(L(w * 105) / L(100))


def turret_weight(guns, pos, gun, t, tt, cdf):
    weight, factor = gun
    s = F(L(TURRET_ARMOR_FACTOR[guns] * factor) / L(100))
    w = round_int(L(guns) * L(F(weight)) * L(2) + (L(F(tt)) / L(2) + L(F(t))) * L(s))
    if pos == "B":
        w = round_int(L(w) * L("1.1"))
    elif pos == "X":
        w = round_int(L(w) * L("1.05"))
    elif pos in "DERS":
        w = round_int(L(w) * L("1.05" if cdf else "0.9"))
    return w


def design_weights(ship, cell, ordnance):
    """The calculation's weights of a ship; ordnance(c) gives (gun weight, armour factor)."""
    d, v = ship["disp"], whole_speed(ship["speed"])
    b, dk, be, de, ct, sec, t, tt = ship["armour"]
    w = {"hull": d // 34 + d // 4 + 100, "hp": horsepower(d, v, cell)}
    w["machinery"] = round_int(L(w["hp"] * 50) / L(1000))
    w["armour"] = zone(d, 0.014, b) + zone(d, 0.038, dk) + zone(d, 0.008, be) + zone(d, 0.01, de) + zone(d, 0.001, ct)
    main = ship["main"]
    w["turrets"] = [turret_weight(n, p, ordnance(main), t, tt, ship["cdf"]) for n, p in ship["turrets"]]
    c2, n2, tf = ship["sec"]
    c3, n3 = ship["ter"]
    w2, a2 = ordnance(c2)
    s2 = F(L(TURRET_ARMOR_FACTOR[tf] * a2) / L(100))
    w["secondary"] = round_int(L(n2) * L(F(w2)) + L(n2) * L(F(sec)) * L(s2) / L(tf or 1)) + n2 * 5
    w["tertiary"] = round_int(L(n3) * L(F(ordnance(c3)[0]))) + n3 * 5
    tc, mounts = ship["torp"]
    w["torpedoes"] = sum(tc * n for n, _ in mounts)
    w["armament"] = sum(w["turrets"]) + w["secondary"] + w["tertiary"] + w["torpedoes"]
    w["fire control"] = (0, 10, 12, 40, 45)[ship["fc"]] + round_int(L(d) * L("0.002"))
    w["tps"] = (0, round_int(L(d) * L("0.01")) + 200, round_int(L(d) * L("0.012")) + 210,
                round_int(L(d) * L("0.02")) + 1000, round_int(L(d) * L("0.022")) + 1100)[ship["tps"]]
    crew = sum(max(n, 1) for n, _ in ship["turrets"]) * crew_per_gun(main)
    crew += crew_per_gun(c2) * n2 + crew_per_gun(c3) * n3 + sum(3 * n for n, _ in mounts)
    crew += w["machinery"] // 16 + (d // 1000) * 10
    crew += sum(inc for limit, inc in ((1000, 8), (1500, 8), (2000, 10), (3000, 10)) if d > limit)
    w["crew"] = crew
    w["accommodation"] = round_int(L(crew) * L("0.7")) if ship["cramped"] else crew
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
    table = {r[0]: (F(L(r[2]) / L(10)), r[4]) for r in rows}
    return lambda c: table[min(c, MAX_CALIBRE)]


# --- The horsepower table ------------------------------------------------------------------------
#
# Within a row the calculation's power grows in proportion to the displacement and is multiplied
# by the band factor: a design of D tons in row r gets about T / r x D x band(D) thousand hp (T the
# table value). Every rule on the table is therefore linear in the whole-number cells, and each
# ship depends on one cell only, so the table is fitted as a mixed-integer program over the cells.

# Sizes (tons) and speeds (knots) of the ships the shape factor was fitted to; beyond them the
# factor stays at its value on the edge, and the power follows the Admiralty law alone.
SURFACE_SIZES = (6000, 32000)
SURFACE_SPEEDS = (18, 31)
# The shape factor exp(m0 + m1 x + m2 y), x = (V - 22)/10, y = ln(D/20000): the factor over the
# typical installed power at which the large ships of the reference set balance (more power for
# speed, a little less for size). It shapes the cells that no ship fixes.
SURFACE_FACTOR = (0.190, 0.521, -0.135)

SPEED_CEILING = 6  # from one knot to the next the power grows at most with this power of the speed
STEP_LIMIT = 0.15  # largest change of the power from one ton to the next where no band factor steps
FALL_LIMIT = 0.05  # ... and its largest fall, less the rounding of both rows to whole thousands of hp
STEP_MARGIN = 0.001  # kept clear of those limits, for the rounding of the horsepower to whole hp
KNOT_TOLERANCE = 1  # thousands of hp: a knot may cost that much less than a slower knot of its row
SHARE_WITHIN = 0.10  # a ship balances when her total lies within 10 per cent of her displacement
STOCK_FLOOR = 0.80  # no warship stock design under 80 per cent of its displacement
STOCK_GOOD = 0.90  # ... and at least STOCK_GOOD_COUNT of them at 90 per cent or more
STOCK_GOOD_COUNT = 25
SHAPE_WEIGHT = 0.05  # weight of a cell's relative distance from the shape, once the ships are held
BEND_WEIGHT = 0.05  # weight of a relative bend of the table
SECOND_GAP = 0.10  # the second step stops within 10 per cent of its optimum (the first step is exact)
LARGE_SHIP = 6000  # tons: the ships that must balance wherever the rules allow


def surface_power(coef, d, v):
    """Power of a typical ship of d tons at v knots times the shape factor (hp)."""
    m0, m1, m2 = SURFACE_FACTOR
    x = (min(max(v, SURFACE_SPEEDS[0]), SURFACE_SPEEDS[1]) - 22) / 10
    y = math.log(min(max(d, SURFACE_SIZES[0]), SURFACE_SIZES[1]) / 20000)
    return installed_power(coef, d, v) * math.exp(m0 + m1 * x + m2 * y)


def surface_cell(coef, r, v):
    """The table value (thousands of hp) the shape alone would give row r at v knots: set for the
    middle of the row's thousand (of 3000 to 4000 t for row 3) and divided by its band factor."""
    d = r * 1000 + 500
    return max(1.0, surface_power(coef, d, v) / (d * float(band_factor(d))) * r)


def rounded_floor(q, t):
    """Least whole value for q times the whole value t, less the rounding of both to whole
    thousands: the true values may lie half a thousand under and over them."""
    return q * t - 0.5 * (1 + q)


def speed_law_floor(v1, v2, t1):
    """Least value at v2 knots for t1 at v1 < v2: a power growing with the square of the speed,
    less the rounding of both to whole thousands."""
    return rounded_floor((v2 / v1) ** 2, t1)


def speed_step_ceiling(v, t_below):
    """Greatest value at v knots for t_below at v - 1: a power growing with the sixth power of the
    speed, plus the rounding of both to whole thousands, so that no knot costs a cliff."""
    q = (v / (v - 1)) ** SPEED_CEILING
    return q * t_below + 0.5 * (1 + q)


def row_join(r):
    """Power at the last ton of row r - 1 per unit of that row's value (the first ton of row r
    gets its value times the same band factor)."""
    return (r - 1 + 0.999) / (r - 1)


def cell_of(ship):
    d = ship["disp"]
    return (3 if d < 3000 else min(d // 1000, 50)), whole_speed(ship["speed"])


def row_steps(table):
    """The calculation's power from one ton to the next where no band factor steps, at every
    speed: at a row boundary (inside a row a ton adds its share of the row). Each as (row, speed,
    hp at the last ton of the row before, hp at the row's first ton)."""
    cell = lambda rr, vv: table[rr, vv]
    return [(r, v, horsepower(r * 1000 - 1, v, cell), horsepower(r * 1000, v, cell))
            for r in range(4, 51) for v in SPEEDS]


def largest_rise_and_fall(table):
    steps = [here / below - 1 for _, _, below, here in row_steps(table)]
    return max(steps), -min(steps)


def knot_costs(table, r):
    """The power each knot of row r costs: the value at v + 1 knots less that at v."""
    return [table[r, v + 1] - table[r, v] for v in SPEEDS[:-1]]


def check_table(table):
    """The rules every generated table keeps; raises on a break."""
    for r in ROWS:
        for v1 in SPEEDS:
            for v2 in SPEEDS:
                if v2 > v1:
                    assert table[r, v2] >= table[r, v1], (r, v1, v2)
                    assert table[r, v2] >= speed_law_floor(v1, v2, table[r, v1]) - 1e-9, (r, v1, v2)
            if v1 > SPEEDS[0]:
                assert table[r, v1] <= speed_step_ceiling(v1, table[r, v1 - 1]) + 1e-9, (r, v1)
            if r > ROWS[0]:
                assert table[r, v1] >= table[r - 1, v1], (r, v1)
        costs = knot_costs(table, r)
        for k in range(1, len(costs)):
            assert costs[k] >= max(costs[:k]) - KNOT_TOLERANCE, (r, SPEEDS[k])
    for r, v, below, here in row_steps(table):
        assert abs(here / below - 1) <= STEP_LIMIT, (r, v, below, here)
        # Half a thousand hp of either row's value, as the calculation scales it at that ton.
        band = float(band_factor(r * 1000))
        rounding = 500 * band * (1 + (1 - FALL_LIMIT) * (r * 1000 - 1) / ((r - 1) * 1000))
        assert here >= (1 - FALL_LIMIT) * below - rounding, (r, v, below, here)


# --- The fit -------------------------------------------------------------------------------------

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


def stock_designs():
    return [stock_variant(s) for s in SHIPS if s["name"] in STOCK]


def fitted_ships():
    return [s for s in SHIPS if s["name"] not in HELD_OUT]


def totals_by_value(ship, lookup, top):
    """The ship's total (tons) for each value 0 to top of her cell."""
    return [design_weights(ship, lambda r, v: t, lookup)["total"] for t in range(top + 1)]


def values_where(totals, ok):
    """Least and greatest cell value (from 1) whose total passes ok; None where none does. The
    total never falls as the value grows, so the passing values are one run."""
    passing = [t for t in range(1, len(totals)) if ok(totals[t])]
    return (passing[0], passing[-1]) if passing else None


class TableProgram:
    """The mixed-integer program over the cells.

    Variables: the 960 cells (whole thousands of hp), for each cell its relative distance from
    the shape, for each ship to balance a 0/1 "within 10 per cent" and her cell's relative
    distance from the value that balances her exactly, for each stock design a 0/1 "at 90 per
    cent or more", and for each knot of a row but the last two the most that any knot up to it
    costs. Rules (hard): the speed law for every pair of speeds of a row, power never falling with
    speed nor growing from one knot to the next faster than with the sixth power of the speed
    (SPEED_CEILING), each knot costing at least the most of the slower knots of its row less
    KNOT_TOLERANCE, from the last ton of a row to the first of the next a rise of at most
    STEP_LIMIT and a fall of at most FALL_LIMIT (less the rounding) and no row value under the one
    below, every stock design at most its displacement and at least STOCK_FLOOR of it, and at least
    STOCK_GOOD_COUNT of them at STOCK_GOOD. First the program finds the most ships within 10 per
    cent (a ship of 6000 t and more counts a little more, a stock design at 90 per cent a little),
    proven optimal; then, holding which ships and designs that step put within, the table nearest
    balance for every ship, without bends and nearest the shape."""

    def __init__(self, coef, lookup, ships, stock):
        self.cells = [(r, v) for r in ROWS for v in SPEEDS]
        self.index = {c: i for i, c in enumerate(self.cells)}
        self.target = {c: surface_cell(coef, *c) for c in self.cells}
        self.top = {c: max(30, math.ceil(4 * self.target[c])) for c in self.cells}
        self.ships = []
        for s in ships:
            totals = totals_by_value(s, lookup, self.top[cell_of(s)])
            d = s["disp"]
            within = values_where(totals, lambda x: abs(x / d - 1) <= SHARE_WITHIN)
            exact = next((t for t in range(1, len(totals)) if totals[t] >= d), len(totals) - 1)
            self.ships.append((s, within, exact))
        self.stock = []
        for s in stock:
            totals = totals_by_value(s, lookup, self.top[cell_of(s)])
            d = s["disp"]
            black = values_where(totals, lambda x: x <= d)
            floor = values_where(totals, lambda x: x * 100 >= d * round(100 * STOCK_FLOOR))
            good = values_where(totals, lambda x: x * 100 >= d * round(100 * STOCK_GOOD))
            if black is None or floor is None or floor[0] > black[1]:
                raise SystemExit(f"stock design {s['name']} cannot weigh {STOCK_FLOOR:.0%} to 100% of its displacement")
            # A design that cannot reach 90 per cent gets a value past its cell's greatest.
            self.stock.append((s, black[1], floor[0], good[0] if good else self.top[cell_of(s)] + 1))

    def solve(self, held=None):
        """The first step (held None) or, holding its 0/1 values, the second; returns the values
        of the variables."""
        n, nz, ny = len(self.cells), len(self.ships), len(self.stock)
        bends = self.bends()
        z0, y0 = 2 * n, 2 * n + nz
        e0 = y0 + ny
        b0 = e0 + nz
        m0 = b0 + len(bends)
        self.most = {(r, v): m0 + k for k, (r, v) in enumerate((r, v) for r in ROWS for v in SPEEDS[:-2])}
        size = m0 + len(self.most)
        lower, upper = np.zeros(size), np.full(size, np.inf)
        integral = np.zeros(size)
        for c, i in self.index.items():
            lower[i], upper[i], integral[i] = 1, self.top[c], 1
        upper[z0:e0], integral[z0:e0] = 1, 1
        rows = []  # (coefficients, least, greatest)
        for r in ROWS:
            for v1 in SPEEDS:
                for v2 in SPEEDS:
                    if v2 > v1:
                        q = (v2 / v1) ** 2
                        rows.append(({self.index[r, v2]: 1, self.index[r, v1]: -q}, -0.5 * (1 + q), np.inf))
                if v1 > SPEEDS[0]:
                    rows.append(({self.index[r, v1]: 1, self.index[r, v1 - 1]: -1}, 0, np.inf))
                    q = (v1 / (v1 - 1)) ** SPEED_CEILING
                    rows.append(({self.index[r, v1]: 1, self.index[r, v1 - 1]: -q}, -np.inf, 0.5 * (1 + q)))
        for r in range(4, 51):
            k = row_join(r)
            for v in SPEEDS:
                here, below = self.index[r, v], self.index[r - 1, v]
                rows.append(({here: 1, below: -(1 + STEP_LIMIT - STEP_MARGIN) * k}, -np.inf, 0))
                rows.append(({here: 1, below: -(1 - STEP_LIMIT + STEP_MARGIN) * k}, 0, np.inf))
                # The fall of at most FALL_LIMIT, less the rounding, as the speed law has it.
                q = (1 - FALL_LIMIT + STEP_MARGIN) * k
                rows.append(({here: 1, below: -q}, -0.5 * (1 + q), np.inf))
                # A bigger row never needs less power.
                rows.append(({here: 1, below: -1}, 0, np.inf))
        for r in ROWS:
            # Each knot costs at least the most that any slower knot of the row costs, less the
            # tolerance: m(v) is at least the cost of every knot up to v (from v to v + 1 knots),
            # and the knot from v + 1 to v + 2 costs at least m(v) less the tolerance.
            for v in SPEEDS[:-2]:
                m, fast, cost = self.most[r, v], self.index[r, v + 1], self.index[r, v]
                rows.append(({m: 1, fast: -1, cost: 1}, 0, np.inf))
                if v > SPEEDS[0]:
                    rows.append(({m: 1, self.most[r, v - 1]: -1}, 0, np.inf))
                rows.append(({self.index[r, v + 2]: 1, fast: -1, m: -1}, -KNOT_TOLERANCE, np.inf))
        if held is None:
            upper[n:2 * n], upper[b0:m0] = 0, 0
        else:
            lower[z0:e0] = upper[z0:e0] = np.round(held[z0:e0])
            for c, i in self.index.items():
                t = self.target[c]
                rows.append(({i: 1, n + i: -t}, -np.inf, t))
                rows.append(({i: 1, n + i: t}, t, np.inf))
            for k, (three, scale) in enumerate(bends):
                bend = {self.index[c]: w for c, w in three}
                rows.append(({**bend, b0 + k: -scale}, -np.inf, 0))
                rows.append(({**bend, b0 + k: scale}, 0, np.inf))
        for k, (s, within, exact) in enumerate(self.ships):
            i = self.index[cell_of(s)]
            rows.append(({i: 1, e0 + k: -exact}, -np.inf, exact))
            rows.append(({i: 1, e0 + k: exact}, exact, np.inf))
            if within is None:
                upper[z0 + k] = 0
                continue
            rows.append(({i: 1, z0 + k: -(within[0] - 1)}, 1, np.inf))
            rows.append(({i: 1, z0 + k: self.top[cell_of(s)] - within[1]}, -np.inf, self.top[cell_of(s)]))
        for k, (s, black, floor, good) in enumerate(self.stock):
            i = self.index[cell_of(s)]
            upper[i], lower[i] = min(upper[i], black), max(lower[i], floor)
            rows.append(({i: 1, y0 + k: -(good - lower[i])}, lower[i], np.inf))
        rows.append(({y0 + k: 1 for k in range(ny)}, STOCK_GOOD_COUNT, np.inf))
        first = np.zeros(size)
        for k, (s, _, _) in enumerate(self.ships):
            first[z0 + k] = -(1000 + (30 if s["disp"] >= LARGE_SHIP else 0))
        first[y0:e0] = -1
        second = np.zeros(size)
        second[n:2 * n] = SHAPE_WEIGHT
        second[e0:b0] = 1
        second[b0:m0] = BEND_WEIGHT
        a = lil_matrix((len(rows), size))
        least, greatest = np.zeros(len(rows)), np.zeros(len(rows))
        for j, (coefficients, lo, hi) in enumerate(rows):
            for i, x in coefficients.items():
                a[j, i] = x
            least[j], greatest[j] = lo, hi
        # scipy 1.10's HiGHS presolve wrongly reports some of these programs infeasible, so the
        # first step runs without it; the second, without presolve, finds no table in many
        # minutes. Whatever the presolve does, the solution is checked against every rule.
        a = a.tocsr()
        result = milp(first if held is None else second, integrality=integral,
                      bounds=Bounds(lower, upper), constraints=LinearConstraint(a, least, greatest),
                      options={"presolve": held is not None, "mip_rel_gap": 0 if held is None else SECOND_GAP})
        if result.status != 0:
            raise SystemExit(f"the fit failed: {result.message}")
        x, slack = result.x, 1e-6
        ax = a @ x
        if ((ax < least - slack) | (ax > greatest + slack)).any() or ((x < lower - slack) | (x > upper + slack)).any() \
                or (np.abs(x - np.round(x))[integral == 1] > slack).any():
            raise SystemExit("the fit failed: the solver's table breaks a rule of the program")
        return x

    def bends(self):
        """The bends of the table, each as three cells with their weights and a scale: along a
        row the second difference of the values over the speeds, across the rows that of the
        power per ton (value / row). A cell that no ship fixes follows its neighbours."""
        bends = []
        for r in ROWS:
            for v in SPEEDS[1:-1]:
                bends.append(((((r, v - 1), 1), ((r, v), -2), ((r, v + 1), 1)), self.target[r, v]))
        for r in ROWS[1:-1]:
            for v in SPEEDS:
                bends.append(((((r - 1, v), 1 / (r - 1)), ((r, v), -2 / r), ((r + 1, v), 1 / (r + 1))),
                              self.target[r, v] / r))
        return bends

    def table(self):
        x = self.solve(self.solve())
        return {c: int(round(x[i])) for c, i in self.index.items()}


def fit_table(coef, lookup, ships):
    """The table whose balance of ships is best under the rules, every stock design held."""
    table = TableProgram(coef, lookup, ships, stock_designs()).table()
    check_table(table)
    return table


# --- Output -------------------------------------------------------------------------------------

# The mount armour factor A(c) = a (c / 12)^p: 24 for 12 inches, 12 for 6 inches.
MOUNT_ARMOUR = (24, 1.0)
SHOWN_ROWS = (3, 6, 10, 15, 25, 30)
SHOWN_SPEEDS = (16, 19, 21, 22, 25, 28, 32, 35)


def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def share(ship, table, lookup):
    return design_weights(ship, lambda r, v: table[r, v], lookup)["total"] / ship["disp"]


def balance_count(ships, table, lookup):
    """How many of the ships lie within 10 per cent, and the worst share."""
    shares = [share(s, table, lookup) for s in ships]
    return sum(1 for x in shares if abs(x - 1) <= SHARE_WITHIN), min(shares, key=lambda x: -abs(x - 1))


def review(table, lookup):
    """Each ship's figures: fitted (F), held out (H) or not balanced (U)."""
    print(f"{'':2}{'ship':18} {'tons':>6} {'kn':>3} {'installed':>9} {'hp':>7} {'ratio':>5} {'total':>6} {'%':>6}  stock")
    groups = {"F": [], "H": [], "U": []}
    for s in SHIPS + UNBALANCED:
        tag = "U" if s in UNBALANCED else "H" if s["name"] in HELD_OUT else "F"
        w = design_weights(s, lambda r, v: table[r, v], lookup)
        groups[tag].append(s)
        stock = f"{100 * share(stock_variant(s), table, lookup):6.1f}" if s["name"] in STOCK else ""
        print(f"{tag:2}{s['name']:18} {s['disp']:6} {whole_speed(s['speed']):3} {s['power']:9} {w['hp']:7} "
              f"{w['hp'] / s['power']:5.2f} {w['total']:6} {100 * w['total'] / s['disp']:6.1f}  {stock}")
    for tag, name in (("F", "fitted"), ("H", "held out"), ("U", "not balanced")):
        within, worst = balance_count(groups[tag], table, lookup)
        print(f"{name}: {len(groups[tag])} ships, {within} within 10 per cent, worst {100 * worst:.1f} per cent")
    large = [s for s in SHIPS if s["disp"] >= LARGE_SHIP]
    off = [f"{s['name']} {100 * share(s, table, lookup):.1f}" for s in large
           if abs(share(s, table, lookup) - 1) > SHARE_WITHIN]
    print(f"ships of {LARGE_SHIP} t and more: {len(large) - len(off)} of {len(large)} within 10 per cent"
          + (f" (not: {', '.join(off)})" if off else ""))
    shares = [share(s, table, lookup) for s in stock_designs()]
    print(f"stock designs: {len(shares)}, {sum(1 for x in shares if x >= STOCK_GOOD)} at 90 to 100 per cent, "
          f"least {100 * min(shares):.1f}, most {100 * max(shares):.1f}")


def review_held_out(coef, lookup):
    """A table fitted on the fitted ships alone, and how the held-out ships come out under it."""
    table = fit_table(coef, lookup, fitted_ships())
    held = [s for s in SHIPS if s["name"] in HELD_OUT]
    for name, ships in (("fitted", fitted_ships()), ("held out", held)):
        within, worst = balance_count(ships, table, lookup)
        print(f"  {name}: {within} of {len(ships)} within 10 per cent, worst {100 * worst:.1f} per cent")
    outside = [(s["name"], share(s, table, lookup)) for s in held if abs(share(s, table, lookup) - 1) > SHARE_WITHIN]
    print("  held out beyond 10 per cent: " + ", ".join(f"{n} {100 * x:.1f}" for n, x in outside))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only report; write nothing")
    ap.add_argument("--cpp", action="store_true", help="print the ships as rows for the C++ test")
    args = ap.parse_args()

    coef = fit_admiralty(power_points())
    ordnance = ordnance_rows(*MOUNT_ARMOUR)
    lookup = ordnance_lookup(ordnance)
    table = fit_table(coef, lookup, SHIPS)

    print(f"Admiralty coefficient: ln C = {coef[0]:.4f} {coef[1]:+.4f} ln D {coef[2]:+.4f} V/D^(1/6)")
    print(f"Shape: installed power x exp({SURFACE_FACTOR[0]:.3f} {SURFACE_FACTOR[1]:+.3f} x "
          f"{SURFACE_FACTOR[2]:+.3f} y), x = (V - 22)/10 for {SURFACE_SPEEDS[0]} to {SURFACE_SPEEDS[1]} kn, "
          f"y = ln(D/20000) for {SURFACE_SIZES[0]} to {SURFACE_SIZES[1]} t")
    print(f"Mount armour factor: A(c) = {MOUNT_ARMOUR[0]} (c/12)^{MOUNT_ARMOUR[1]}")
    rise, fall = largest_rise_and_fall(table)
    print(f"From one ton to the next at a row boundary: largest rise {100 * rise:.1f}, "
          f"largest fall {100 * fall:.1f} per cent")
    print("rows (thousands of hp) at " + ", ".join(f"{v}" for v in SHOWN_SPEEDS) + " kn:")
    for r in SHOWN_ROWS:
        print(f"  {r * 1000:6} t: " + " ".join(f"{table[r, v]:4}" for v in SHOWN_SPEEDS))
    print()
    review(table, lookup)
    print()
    print("Fitted on the fitted ships alone:")
    review_held_out(coef, lookup)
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
