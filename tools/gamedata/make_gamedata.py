#!/usr/bin/env python3
"""Writes the game's reference data into the program folder's data/ tree:

  Preferences, Data/Nations.dat, Data/BasicData.dat, Data/VPen.dat, Data/HPen.dat,
  Data/Gundata.dat, Data/Torpedodata.dat and Flags/*.bmp.

Run from anywhere:  python3 tools/gamedata/make_gamedata.py [output folder]
The sources of the figures are listed in README.md beside this script. Standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ballistics as bl  # noqa: E402
import flags  # noqa: E402

CRLF = "\r\n"
YEARS = range(1914, 1919)
RANGE_STEPS = 30            # penetration columns: 1,000 to 30,000 yards
RANGE_STEP_YARDS = 1000

# ---------------------------------------------------------------------------------------------
# Guns. One representative gun of the period per calibre class in whole inches: shell weight
# (lb), muzzle velocity (ft/s), maximum elevation of its usual mounting (degrees) and its rate
# of fire (rounds per minute, drill figure). The 17-inch class had no gun in service; its
# figures lie between those of its neighbours.
GUNS = [
    # calibre, gun, shell lb, ft/s, elevation, rounds per minute
    (2, "QF 3-pdr Hotchkiss", 3.3, 1873, 20, 20),
    (3, "QF 12-pdr 18 cwt", 12.5, 2210, 20, 15),
    (4, "QF 4-inch Mk IV", 31.0, 2300, 20, 10),
    (5, "5-inch/51 Mk 7 (US)", 50.0, 3150, 15, 8),
    (6, "BL 6-inch Mk XII", 100.0, 2825, 15, 6),
    (7, "7-inch/45 Mk 2 (US)", 165.0, 2700, 15, 4),
    (8, "21 cm SK L/45 (German)", 238.0, 2953, 20, 4),
    (9, "BL 9.2-inch Mk X", 380.0, 2643, 15, 3),
    (10, "10-inch/45 (Russian)", 496.0, 2549, 25, 2.5),
    (11, "28 cm SK L/45 (German)", 666.0, 2805, 20, 2.5),
    (12, "BL 12-inch Mk X", 850.0, 2725, 13.5, 1.5),
    (13, "BL 13.5-inch Mk V", 1400.0, 2491, 20, 1.5),
    (14, "14-inch/45 Mk 1 (US)", 1400.0, 2600, 15, 1.5),
    (15, "BL 15-inch Mk I", 1920.0, 2472, 20, 2),
    (16, "41 cm/45 3rd Year Type (Japanese)", 2205.0, 2592, 30, 1.5),
    (17, "17-inch (none in service; interpolated)", 2760.0, 2430, 30, 1.2),
    (18, "BL 18-inch Mk I", 3320.0, 2270, 30, 1),
]

# Documented ranges the drag law is fitted to: (calibre, elevation, yards). The 12-inch Mk X of
# HMS Dreadnought, 16,450 yards at 13.5 degrees; the 15-inch Mk I of the Queen Elizabeth class,
# 23,734 yards at 20 degrees. One form factor cannot meet both exactly; the geometric mean of the
# two fitted factors leaves each range within about 7 per cent.
FIT_POINTS = [(12, 13.5, 16450), (15, 20.0, 23734)]

# Effective rate: drill rates halve and more under battle conditions (spotting each salvo);
# the table holds 0.6 of the drill rate, at most 3 rounds per gun.
ROF_SHARE, ROF_CAP = 0.6, 3.0
# Gun range, the range of effective fire, as a share of the maximum range.
GUN_RANGE_SHARE = 0.8


def gun_tables():
    by_cal = {g[0]: g for g in GUNS}
    form = 1.0
    for cal, elev, yards in FIT_POINTS:
        _, _, lb, fps, _, _ = by_cal[cal]
        form *= bl.fit_form_factor(lb * bl.LB, cal * bl.INCH, fps * bl.FOOT, elev, yards * bl.YARD)
    form **= 1.0 / len(FIT_POINTS)
    rows = []
    for cal, name, lb, fps, elev, rpm in GUNS:
        mass, d, v0 = lb * bl.LB, cal * bl.INCH, fps * bl.FOOT
        table = bl.RangeTable(mass, d, v0, elev, form)
        max_range = int(round(table.max_range / bl.YARD / 1000.0))
        vpen, hpen = [], []
        for step in range(1, RANGE_STEPS + 1):
            strike = table.at(step * RANGE_STEP_YARDS * bl.YARD)
            if strike is None:
                vpen.append(0)
                hpen.append(0)
                continue
            vel, fall = strike
            vpen.append(int(round(bl.de_marre_inches(vel, fall, mass, d, bl.K_BELT))))
            hpen.append(int(round(bl.de_marre_inches(vel, 90.0 - fall, mass, d, bl.K_DECK))))
        rof = int(round(min(ROF_CAP, rpm * ROF_SHARE) * 10))
        gun_range = int(round(max_range * GUN_RANGE_SHARE))
        rows.append((cal, name, max_range, vpen, hpen, rof, gun_range))
    return form, rows


# ---------------------------------------------------------------------------------------------
# Torpedoes: nine types of the period, each with its two settings (range in yards, speed in
# knots). The first letter of a name is the designation a design stores, so each is distinct.
TORPEDOES = [
    # name, diameter in, weight kg, (yards, knots) first setting, second setting
    ("A 18in Mk VII (GB 1908)", 18, 560, (3000, 41), (5000, 35)),
    ("B 21in Mk II (GB 1910)", 21, 1270, (4500, 45), (10750, 29)),
    ("C 21in Mk IV (GB 1917)", 21, 1500, (8000, 35), (13500, 25)),
    ("D 45cm C/06 (GER 1906)", 18, 680, (2200, 36), (5500, 26)),
    ("E 50cm G/7 (GER 1910)", 20, 1360, (4300, 37), (10100, 27)),
    ("F 60cm H/8 (GER 1913)", 24, 2140, (8700, 36), (15300, 28)),
    ("G 45cm Mle 1909R (FRA)", 18, 770, (2200, 35), (6500, 26)),
    ("H 21in Mk 8 (US 1915)", 21, 1560, (9000, 36), (13500, 27)),
    ("I 53cm 6th Year (JPN 1917)", 21, 1430, (7600, 36), (16400, 26)),
]

# ---------------------------------------------------------------------------------------------
# Nations, numbered 0 to 10. Characteristics are small integer modifiers; see README.md for
# the scale and the history behind each change by year.
NATIONS = [
    # name, adjective, flag file
    ("Great Britain", "British", "GreatBritain.bmp"),
    ("Germany", "German", "Germany.bmp"),
    ("France", "French", "France.bmp"),
    ("Russia", "Russian", "Russia.bmp"),
    ("Italy", "Italian", "Italy.bmp"),
    ("Austria-Hungary", "Austro-Hungarian", "AustriaHungary.bmp"),
    ("United States", "American", "UnitedStates.bmp"),
    ("Japan", "Japanese", "Japan.bmp"),
    ("Ottoman Empire", "Turkish", "Ottoman.bmp"),
    ("Greece", "Greek", "Greece.bmp"),
    ("Brazil", "Brazilian", "Brazil.bmp"),
]

CHAR_KEYS = ["FlashFires", "Accuracy", "DamageControl", "APShellQuality", "DudRate", "NightFighting",
             "SmokeFloats"]

# Values of 1914, then the changes from a given year on.
BASE = {
    0: dict(FlashFires=2, Accuracy=0, DamageControl=0, APShellQuality=-1, DudRate=15, NightFighting=-1, SmokeFloats=0),
    1: dict(FlashFires=1, Accuracy=1, DamageControl=1, APShellQuality=1, DudRate=5, NightFighting=1, SmokeFloats=0),
    2: dict(FlashFires=2, Accuracy=-1, DamageControl=0, APShellQuality=0, DudRate=10, NightFighting=0, SmokeFloats=0),
    3: dict(FlashFires=1, Accuracy=0, DamageControl=0, APShellQuality=1, DudRate=10, NightFighting=0, SmokeFloats=0),
    4: dict(FlashFires=1, Accuracy=0, DamageControl=0, APShellQuality=0, DudRate=10, NightFighting=0, SmokeFloats=0),
    5: dict(FlashFires=1, Accuracy=0, DamageControl=-1, APShellQuality=0, DudRate=10, NightFighting=0, SmokeFloats=0),
    6: dict(FlashFires=0, Accuracy=0, DamageControl=0, APShellQuality=0, DudRate=10, NightFighting=-1, SmokeFloats=0),
    7: dict(FlashFires=1, Accuracy=1, DamageControl=0, APShellQuality=0, DudRate=10, NightFighting=1, SmokeFloats=0),
    8: dict(FlashFires=1, Accuracy=-2, DamageControl=-1, APShellQuality=0, DudRate=20, NightFighting=-1, SmokeFloats=0),
    9: dict(FlashFires=1, Accuracy=-1, DamageControl=0, APShellQuality=0, DudRate=15, NightFighting=-1, SmokeFloats=0),
    10: dict(FlashFires=1, Accuracy=-1, DamageControl=-1, APShellQuality=0, DudRate=15, NightFighting=-1, SmokeFloats=0),
}
CHANGES = {
    # Great Britain: anti-flash measures after Jutland (1916); night action equipment and star
    # shell from 1917; smoke floats for the raids of 1918; the improved APC shells of 1918.
    0: {1917: dict(FlashFires=1, NightFighting=0, DudRate=10), 1918: dict(APShellQuality=1, DudRate=5, SmokeFloats=1)},
    # Germany: flash doors and charge handling after Seydlitz at the Dogger Bank (January 1915);
    # smoke apparatus on torpedo boats from 1916; unrest in the fleet in 1918.
    1: {1915: dict(FlashFires=0), 1916: dict(SmokeFloats=1), 1918: dict(Accuracy=0)},
    # France: unstable Poudre B (losses of Iena 1907 and Liberte 1911) replaced from 1915.
    2: {1916: dict(FlashFires=1)},
    # Russia: the fleet's discipline broke down in the revolutions of 1917.
    3: {1917: dict(Accuracy=-1, DamageControl=-1), 1918: dict(Accuracy=-2, NightFighting=-1)},
    # Italy: losses of Benedetto Brin (1915) and Leonardo da Vinci (1916) to magazine explosions.
    4: {1915: dict(FlashFires=2), 1917: dict(FlashFires=1)},
    # Austria-Hungary: mutiny at Cattaro, February 1918.
    5: {1918: dict(Accuracy=-1)},
    # United States: the battleships that joined the Grand Fleet in December 1917 shot below its
    # standard at first and had caught up by 1918.
    6: {1917: dict(Accuracy=-1), 1918: dict(Accuracy=0, NightFighting=0)},
    # Japan: magazine explosions of Tsukuba (1917) and Kawachi (1918).
    7: {1917: dict(FlashFires=2)},
    # Ottoman Empire: German officers and gunners aboard the larger ships from late 1914.
    8: {1915: dict(Accuracy=-1)},
    9: {},
    10: {},
}


def nation_values(n, year):
    values = dict(BASE[n])
    for y in sorted(CHANGES[n]):
        if y <= year:
            values.update(CHANGES[n][y])
    return values


# Ship outline colours on the map, one per nation, as red, green, blue.
NATION_COLORS = [
    (200, 0, 0),      # Great Britain: red
    (48, 48, 48),     # Germany: near black
    (0, 64, 200),     # France: blue
    (0, 110, 0),      # Russia: dark green
    (230, 120, 0),    # Italy: orange
    (200, 170, 0),    # Austria-Hungary: gold
    (128, 0, 160),    # United States: purple
    (220, 0, 120),    # Japan: crimson pink
    (140, 70, 20),    # Ottoman Empire: brown
    (0, 0, 110),      # Greece: navy
    (100, 200, 40),   # Brazil: light green
]

SHIP_TYPE_NAMES = [
    "Battleship", "Battlecruiser", "Pre-dreadnought battleship", "Armoured cruiser", "Light cruiser",
    "Armed merchant cruiser", "Destroyer", "Minesweeper", "Transport", "Seaplane carrier", "Land target",
]


def color_text(rgb):
    r, g, b = rgb
    return "$00%02X%02X%02X" % (b, g, r)


def preferences():
    lines = ["[Break]"]
    lines += ["BreakOnSubsighting=1", "BreakOnHit=1", "BreakOnId=1", "BreakOnSighting=1",
              "BreakOnTorpedoHit=1", "BreakOnNewSighting=1", "BreakOnSinking=1", "BreakOnSunk=1"]
    lines += ["[Settings]"]
    lines += ["OpenFireMsg=5", "FloatWarning=2", "FOW=1", "AIControl=2", "CourseIndicator=0", "Scale=0",
              "DamageMeter=0", "ShipFlags=0", "Compass=0", "BaseFlags=1", "LOScalc=1", "CourseClick=0",
              "Autosave=60", "RealismSetting=1", "HistoricalForces=0", "SoundOption=1", "FFRLow=0",
              "WaterColor=$00FFFF80", "LandColor=$009DF7F4", "FogColor=$00EFEFEF", "RainColor=$00AFBF3E"]
    lines += ["NationColor%d=%s" % (n, color_text(c)) for n, c in enumerate(NATION_COLORS)]
    lines += ["ApplyToDD=0", "SubWarning=1", "ObjWarning=1", "MineWarning=1", "PreemptWarning=1"]
    lines += ["[MainForm]", "MainFormWidth=1000", "MainFormHeight=719", "MainFormState=0"]
    return lines


def nations_dat():
    lines = []
    for year in YEARS:
        lines.append("[%d]" % year)
        for n, (name, adjective, flag) in enumerate(NATIONS):
            v = nation_values(n, year)
            lines += ["Nation%dName=%s" % (n, name), "Nation%dName2=%s" % (n, adjective),
                      "Nation%dFlagFileName=%s" % (n, flag)]
            lines += ["Nation%d%s=%d" % (n, k, v[k]) for k in CHAR_KEYS]
    return lines


def basic_data():
    lines = ["[BasicData]", "PenetrationFactor=10", "GunRangeFactor=10"]
    lines += ["ShipType%d=%s" % (n, t) for n, t in enumerate(SHIP_TYPE_NAMES)]
    return lines


def tab_lines(header, rows):
    return ["\t".join(header)] + ["\t".join(str(f) for f in row) for row in rows]


def write_text(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write((CRLF.join(lines) + CRLF).encode("cp1252"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    data = os.path.join(out, "Data")

    form, guns = gun_tables()
    steps = [str(s) for s in range(1, RANGE_STEPS + 1)]
    write_text(os.path.join(data, "VPen.dat"),
               tab_lines(["Calibre", "Gun", "MaxRange"] + steps,
                         [[c, n, m] + v for c, n, m, v, _, _, _ in guns]))
    write_text(os.path.join(data, "HPen.dat"),
               tab_lines(["Calibre", "Gun", "MaxRange"] + steps,
                         [[c, n, m] + h for c, n, m, _, h, _, _ in guns]))
    write_text(os.path.join(data, "Gundata.dat"),
               tab_lines(["Calibre", "Gun", "RateOfFire", "GunRange"],
                         [[c, n, r, g] for c, n, _, _, _, r, g in guns]))
    write_text(os.path.join(data, "Torpedodata.dat"),
               tab_lines(["Name", "Diameter", "Weight", "Range1", "Speed1", "Range2", "Speed2"],
                         [[name, dia, kg, y1 // 100, k1, y2 // 100, k2]
                          for name, dia, kg, (y1, k1), (y2, k2) in TORPEDOES]))
    write_text(os.path.join(data, "Nations.dat"), nations_dat())
    write_text(os.path.join(data, "BasicData.dat"), basic_data())
    write_text(os.path.join(out, "Preferences"), preferences())

    flag_dir = os.path.join(out, "Flags")
    os.makedirs(flag_dir, exist_ok=True)
    for _, _, flag in NATIONS:
        with open(os.path.join(flag_dir, flag), "wb") as f:
            f.write(flags.bmp_bytes(flags.render(flags.FLAGS[flag])))

    print("drag form factor %.3f" % form)
    for c, n, m, v, h, r, g in guns:
        print("%2d in %-40s max %2d kyd  belt@10k %2d in  deck@15k %d in  rof %.1f  gun range %d"
              % (c, n, m, v[9], h[14], r / 10, g))


if __name__ == "__main__":
    main()
