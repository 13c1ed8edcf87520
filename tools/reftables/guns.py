"""Gun weights by calibre, barrel with breech mechanism, in long tons.

Sources:
  Campbell  J. Campbell, Naval Weapons of World War Two (1985), for guns still in service then
  FriedWW1  N. Friedman, Naval Weapons of World War One (2011)
  FriedUS   N. Friedman, U.S. Naval Weapons (1983)

Each calibre's gun weight in the ordnance table is the mean of the guns listed for it (calibres
in whole inches, as the designer takes them). The shell weight, muzzle velocity and rounds per
gun fill the table's unused fields; they are representative figures of the first gun listed.
Calibre 17 has no gun of the era: its weight is interpolated between 16 and 18 inches.
"""

# calibre: ([(gun, tons, source)], shell lb, muzzle velocity ft/s, rounds per gun)
GUNS = {
    1: ([("British QF 1-pdr Mk II pom-pom", 0.2, "FriedWW1")], 1, 1800, 1000),
    2: ([("British QF 3-pdr Hotchkiss", 0.25, "FriedWW1"),
         ("German 5.2 cm SK L/55", 0.2, "FriedWW1")], 3, 1870, 500),
    3: ([("British QF 12-pdr 18 cwt", 0.9, "FriedWW1"),
         ("British QF 3-in 20 cwt AA", 1.0, "FriedWW1"),
         ("US 3-in/50 Mk 2", 1.0, "FriedUS"),
         ("German 8.8 cm SK L/45", 1.25, "FriedWW1")], 12, 2600, 300),
    4: ([("British BL 4-in Mk VII", 2.1, "FriedWW1"),
         ("British QF 4-in Mk IV", 1.3, "FriedWW1"),
         ("US 4-in/50 Mk 9", 2.7, "FriedUS"),
         ("German 10.5 cm SK L/45", 1.6, "FriedWW1")], 31, 2300, 150),
    5: ([("US 5-in/51 Mk 7", 5.0, "FriedUS"),
         ("British BL 5.5-in Mk I", 6.1, "FriedWW1"),
         ("French 138.6 mm M1910", 5.9, "FriedWW1")], 50, 3150, 240),
    6: ([("British BL 6-in Mk VII", 7.5, "FriedWW1"),
         ("British BL 6-in Mk XII", 6.9, "FriedWW1"),
         ("German 15 cm SK L/45", 5.7, "FriedWW1"),
         ("Japanese 6-in/50 (Vickers Mk M)", 8.4, "Campbell")], 100, 2775, 150),
    7: ([("British BL 7.5-in Mk II", 15.6, "FriedWW1"),
         ("US 7-in/45 Mk 2", 13.4, "FriedUS")], 200, 2800, 100),
    8: ([("US 8-in/45 Mk 6", 18.3, "FriedUS"),
         ("German 21 cm SK L/40", 16.2, "FriedWW1"),
         ("German 21 cm SK L/45", 20.4, "FriedWW1")], 260, 2750, 100),
    9: ([("British BL 9.2-in Mk X", 28.0, "FriedWW1"),
         ("British BL 9.2-in Mk XI", 28.1, "FriedWW1")], 380, 2875, 100),
    10: ([("US 10-in/40 Mk 3", 34.5, "FriedUS"),
          ("British BL 10-in Mk VI", 31.0, "FriedWW1")], 510, 2700, 90),
    11: ([("German 28 cm SK L/45", 39.6, "FriedWW1"),
          ("German 28 cm SK L/50", 41.7, "FriedWW1")], 670, 2900, 90),
    12: ([("British BL 12-in Mk X", 57.6, "FriedWW1, Campbell"),
          ("German 30.5 cm SK L/50", 51.6, "FriedWW1"),
          ("US 12-in/50 Mk 7", 56.1, "FriedUS"),
          ("French 305 mm M1906-10", 55.0, "FriedWW1")], 850, 2725, 80),
    13: ([("British BL 13.5-in Mk V", 76.1, "FriedWW1, Campbell")], 1250, 2500, 80),
    14: ([("US 14-in/45 Mk 1", 63.3, "FriedUS"),
          ("British BL 14-in Mk I (Canada)", 84.7, "FriedWW1"),
          ("Japanese 14-in/45 (Vickers)", 84.7, "Campbell, FriedWW1")], 1400, 2600, 100),
    15: ([("British BL 15-in Mk I", 100.0, "FriedWW1, Campbell"),
          ("German 38 cm SK L/45", 76.2, "FriedWW1")], 1920, 2450, 100),
    16: ([("US 16-in/45 Mk 1", 105.0, "FriedUS"),
          ("Japanese 41 cm 3rd Year Type", 102.0, "Campbell")], 2100, 2520, 100),
    18: ([("British BL 18-in Mk I", 149.0, "FriedWW1, Campbell")], 3320, 2270, 60),
}

# Approximate revolving weights of real mounts (gunhouse, guns and gear, no barbette), long tons,
# as quoted in FriedWW1 and Campbell, for review only: the calibration does not use them. The
# calculation has no barbette zone, so its mount weight may come out above these.
MOUNTS = [
    ("British twin 12-in BVIII (Dreadnought)", 12, 2, 11, 3, 540),
    ("British twin 13.5-in (Orion, Iron Duke)", 13, 2, 11, 4, 600),
    ("British twin 15-in Mk I (Queen Elizabeth)", 15, 2, 13, 4, 770),
    ("German twin 30.5 cm (Kaiser)", 12, 2, 12, 4, 550),
]
