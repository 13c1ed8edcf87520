"""Real warships of 1905 to 1920 with their documented particulars.

Displacement is the normal (legend, design or load) displacement in long tons, speed the design
speed in knots (the test enters whole knots, the fraction dropped), power the designed installed
power (shp for turbines, ihp for reciprocating engines, metric PS for German ships, taken as
equal). Armour is in inches, rounded to the nearest half inch from the metric figure where the
source gives millimetres; the order is belt (main belt, greatest thickness), deck (the main
protective deck over machinery and magazines, a middle value of the range the source quotes),
belt ends, deck ends, conning tower, secondary battery (casemates or secondary turrets), turret
face, turret top.

Sources (abbreviations used below):
  Conway  Conway's All the World's Fighting Ships 1906-1921 (ed. R. Gardiner, R. Gray, 1985)
  Conway2 Conway's All the World's Fighting Ships 1860-1905 (1979), for ships designed before 1906
  Groener E. Groener, Die deutschen Kriegsschiffe 1815-1945, vol. 1 (1982)
  Breyer  S. Breyer, Battleships and Battle Cruisers 1905-1970 (1973)
  Burt    R. A. Burt, British Battleships of World War One (1986)
  FriedBB N. Friedman, U.S. Battleships: An Illustrated Design History (1985)
  FriedDD N. Friedman, U.S. Destroyers: An Illustrated Design History (1982)
  March   E. J. March, British Destroyers 1892-1953 (1966)
  Jentsch H. Jentschura, D. Jung, P. Mickel, Warships of the Imperial Japanese Navy 1869-1945 (1977)
  Dumas   R. Dumas, J. Guiglini, Les cuirasses de 23 500 tonnes (1980)
  McLaughlin S. McLaughlin, Russian and Soviet Battleships (2003)
  Sieche  E. Sieche on the Radetzky class, in Warship
  Friedman BCA N. Friedman, British Carrier Aviation (1988)

The test tests/model/HistoricalShipsTest.cpp enters the same ships; keep the two tables alike.

The ships from Danton to Kaba, Cassin and those of UNBALANCED carry the commonly published
figures as quoted in general references and have not been checked line by line against the
works named; check a figure there before relying on it.

Turret and torpedo-mount letters are the designer's positions: A, B forward (B superfiring), Q, W
midships, V superfiring aft of midships, X superfiring aft, Y aft, D/E forward wings, F/G and J/K
wings (facing forward / aft), H/I midships wings, S/T aft wings, 1/2 and 3/4 forward and aft beam
positions. Torpedo mounts: A bow, Y stern, F/G and L/M broadside submerged, H-K broadside swivel,
P-V midships swivel.

Fire control (0 none, 1 rangefinder, 2 improved rangefinder, 3 director, 4 improved director) and
torpedo protection (0 none, 1 bulkheads, 2 bulkheads and bunkers, 3 early system, 4 advanced) are
set by the ship's date and documented fittings: directors from 1913-1914 in British capital ships
and 1915 in German ones, deep torpedo bulkheads in German capital ships, the layered system of the
US Pennsylvania class.
"""

# Type codes of the design file: 0 BB, 1 BC, 2 B, 3 CA, 4 CL, 6 DD, 9 AV.
BB, BC, B, CA, CL, DD, AV = 0, 1, 2, 3, 4, 6, 9


def ship(name, navy, year, kind, disp, speed, power, armour, main, turrets, sec=(0, 0, 0), ter=(0, 0),
         torp=(0, ()), fc=0, tps=0, cramped=False, cdf=False, source=""):
    return dict(name=name, navy=navy, year=year, kind=kind, disp=disp, speed=speed, power=power,
                armour=armour, main=main, turrets=turrets, sec=sec, ter=ter, torp=torp, fc=fc, tps=tps,
                cramped=cramped, cdf=cdf, source=source)


# main: main calibre in whole inches (13.5-in counts as 13, 9.2-in as 9, 7.5-in as 7, 30.5 cm as
# 12, 28 cm as 11, 21 cm as 8, 15 cm as 6, 13.86 cm as 5, 10.5 cm as 4, 8.8 cm as 3, 5.2 and
# 4.7 cm as 2, 1-pdr as 1). turrets: (guns, letter), 0 guns = casemate. sec: (calibre, number,
# guns per mount, 0 = casemate or open mount). ter: (calibre, number). torp: (calibre in inches,
# ((tubes, letter), ...)); 45 cm counts as 18 in, 50 cm as 20 in, 53.3 cm as 21 in.
SHIPS = [
    ship("Dreadnought", "GB", 1906, BB, 18110, 21, 23000, (11, 2, 6, 1.5, 11, 0, 11, 3),
         12, ((2, "A"), (2, "F"), (2, "G"), (2, "W"), (2, "Y")), sec=(3, 27, 0),
         torp=(18, ((2, "F"), (2, "G"), (1, "Y"))), fc=1, tps=1,
         source="Conway, Burt: 18,110t load, 23,000shp = 21kt, 10-12in Mk X, 27-12pdr, 5-18in TT"),
    ship("Invincible", "GB", 1908, BC, 17250, 25, 41000, (6, 1.5, 4, 1.5, 10, 0, 7, 2),
         12, ((2, "A"), (2, "F"), (2, "K"), (2, "Y")), sec=(4, 16, 0),
         torp=(18, ((2, "F"), (2, "G"), (1, "Y"))), fc=1, tps=1,
         source="Conway: 17,250t load, 41,000shp = 25kt, 8-12in Mk X, 16-4in QF Mk III, 5-18in TT"),
    ship("Minotaur", "GB", 1908, CA, 14600, 23, 27000, (6, 1.5, 4, 1.5, 10, 7, 8, 2),
         9, ((2, "A"), (2, "Y")), sec=(7, 10, 1), ter=(3, 16),
         torp=(18, ((2, "F"), (2, "G"), (1, "Y"))), fc=1, tps=0,
         source="Conway2, Conway: 14,600t load, 27,000ihp = 23kt, 4-9.2in, 10-7.5in, 16-12pdr, 5-18in TT"),
    ship("Lion", "GB", 1912, BC, 26270, 28, 70000, (9, 1.5, 4, 1, 10, 0, 9, 3),
         13, ((2, "A"), (2, "B"), (2, "Q"), (2, "Y")), sec=(4, 16, 0),
         torp=(21, ((1, "F"), (1, "G"))), fc=2, tps=1,
         source="Conway: 26,270t load, 70,000shp = 28kt, 8-13.5in Mk V, 16-4in BL Mk VII, 2-21in TT"),
    ship("Iron Duke", "GB", 1914, BB, 25000, 21.25, 29000, (12, 1.5, 6, 1, 11, 6, 11, 4),
         13, ((2, "A"), (2, "B"), (2, "Q"), (2, "X"), (2, "Y")), sec=(6, 12, 0), ter=(3, 2),
         torp=(21, ((2, "F"), (2, "G"))), fc=3, tps=1,
         source="Conway, Burt: 25,000t load, 29,000shp = 21.25kt, 10-13.5in, 12-6in, 2-3in AA, 4-21in TT"),
    ship("Queen Elizabeth", "GB", 1915, BB, 27500, 24, 75000, (13, 1.5, 6, 1, 11, 6, 13, 4),
         15, ((2, "A"), (2, "B"), (2, "X"), (2, "Y")), sec=(6, 14, 0), ter=(3, 2),
         torp=(21, ((2, "F"), (2, "G"))), fc=3, tps=2,
         source="Conway, Burt: 27,500t load, 75,000shp = 24kt, 8-15in Mk I, 14-6in, 2-3in AA, 4-21in TT"),
    ship("Chatham", "GB", 1912, CL, 5400, 25.5, 25000, (3, 1.5, 2, 0, 4, 0, 1, 0),
         6, ((1, "A"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "Y")), ter=(2, 4),
         torp=(21, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Conway: 5,400t load, 25,000shp = 25.5kt, 8-6in BL Mk XI, 4-3pdr, 2-21in TT, belt 2in on 1in"),
    ship("Arethusa", "GB", 1914, CL, 3512, 28.5, 40000, (3, 1, 2, 0, 0, 0, 1, 0),
         6, ((1, "A"), (1, "Y")), sec=(4, 6, 0), ter=(3, 1),
         torp=(21, ((2, "H"), (2, "I"), (2, "J"), (2, "K"))), fc=1, tps=0,
         source="Conway: 3,512t load, 40,000shp = 28.5kt, 2-6in, 6-4in QF Mk V, 1-3in AA, 8-21in TT"),
    ship("Milne (M class)", "GB", 1915, DD, 1025, 34, 25000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "Q"), (1, "Y")), ter=(1, 2),
         torp=(21, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, March: 1,025t load, 25,000shp = 34kt, 3-4in QF Mk IV, 2-1pdr, 4-21in TT"),
    ship("Nassau", "DE", 1909, BB, 18873, 19.5, 22000, (12, 2, 4, 2, 16, 6.5, 11, 3.5),
         11, ((2, "A"), (2, "D"), (2, "E"), (2, "S"), (2, "T"), (2, "Y")), sec=(6, 12, 0), ter=(3, 16),
         torp=(18, ((1, "A"), (2, "F"), (2, "G"), (1, "Y"))), fc=1, tps=2,
         source="Groener, Conway: 18,873t design, 22,000ihp = 19.5kt, 12-28cm SK L/45, 12-15cm, 16-8.8cm, 6-45cm TT"),
    ship("Kaiser", "DE", 1912, BB, 24724, 21, 28000, (14, 2.5, 3, 1.5, 16, 6.5, 12, 4),
         12, ((2, "A"), (2, "F"), (2, "K"), (2, "X"), (2, "Y")), sec=(6, 14, 0), ter=(3, 8),
         torp=(20, ((1, "A"), (2, "F"), (2, "G"))), fc=2, tps=2,
         source="Groener, Conway: 24,724t design, 28,000shp = 21kt, 10-30.5cm SK L/50, 14-15cm, 8-8.8cm, 5-50cm TT"),
    ship("Moltke", "DE", 1911, BC, 22979, 25.5, 52000, (10.5, 2, 4, 1, 14, 6, 9, 3.5),
         11, ((2, "A"), (2, "F"), (2, "K"), (2, "X"), (2, "Y")), sec=(6, 12, 0), ter=(3, 12),
         torp=(20, ((1, "A"), (1, "F"), (1, "G"), (1, "Y"))), fc=2, tps=2,
         source="Groener, Conway: 22,979t design, 52,000shp = 25.5kt, 10-28cm SK L/50, 12-15cm, 12-8.8cm, 4-50cm TT"),
    ship("Derfflinger", "DE", 1914, BC, 26600, 26.5, 63000, (12, 2, 4, 1.5, 12, 6, 10.5, 4),
         12, ((2, "A"), (2, "B"), (2, "X"), (2, "Y")), sec=(6, 12, 0), ter=(3, 4),
         torp=(20, ((1, "A"), (1, "F"), (1, "G"), (1, "Y"))), fc=3, tps=2,
         source="Groener, Conway: 26,600t design, 63,000shp = 26.5kt, 8-30.5cm SK L/50, 12-15cm, 4-8.8cm AA, 4-50cm TT"),
    ship("Scharnhorst", "DE", 1907, CA, 11616, 22.5, 26000, (6, 1.5, 3, 1.5, 8, 6, 6.5, 1),
         8, ((2, "A"), (0, "H"), (0, "I"), (0, "J"), (0, "K"), (2, "Y")), sec=(6, 6, 0), ter=(3, 18),
         torp=(18, ((1, "A"), (1, "F"), (1, "G"), (1, "Y"))), fc=1, tps=0,
         source="Groener, Conway2: 11,616t design, 26,000ihp = 22.5kt, 8-21cm SK L/40 (4 in casemates), 6-15cm, 18-8.8cm, 4-45cm TT"),
    ship("Dresden", "DE", 1908, CL, 3664, 24, 15000, (0, 2, 0, 1, 4, 0, 2, 0),
         4, ((1, "1"), (1, "2"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "3"), (1, "4")),
         ter=(2, 8), torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Groener, Conway: 3,664t design, 15,000shp = 24kt, 10-10.5cm SK L/40, 8-5.2cm, 2-45cm TT"),
    ship("V25", "DE", 1914, DD, 812, 33.5, 23500, (0, 0, 0, 0, 0, 0, 0, 0),
         3, ((1, "A"), (1, "W"), (1, "Y")),
         torp=(20, ((1, "H"), (1, "I"), (1, "P"), (1, "Q"), (1, "R"), (1, "U"))), fc=0, tps=0, cramped=True,
         source="Groener vol.2, Conway: 812t design, 23,500shp = 33.5kt, 3-8.8cm SK L/30, 6-50cm TT"),
    ship("Wyoming", "US", 1912, BB, 26000, 20.5, 28000, (11, 2, 5, 1, 11.5, 6.5, 12, 3),
         12, ((2, "A"), (2, "B"), (2, "V"), (2, "W"), (2, "X"), (2, "Y")), sec=(5, 21, 0),
         torp=(21, ((1, "F"), (1, "G"))), fc=2, tps=2,
         source="Conway, FriedBB: 26,000t normal, 28,000shp = 20.5kt, 12-12in/50 Mk 7, 21-5in/51, 2-21in TT"),
    ship("New York", "US", 1914, BB, 27000, 21, 28100, (12, 2, 6, 1, 12, 6.5, 14, 4),
         14, ((2, "A"), (2, "B"), (2, "Q"), (2, "X"), (2, "Y")), sec=(5, 21, 0),
         torp=(21, ((2, "F"), (2, "G"))), fc=2, tps=2,
         source="Conway, FriedBB: 27,000t normal, 28,100ihp = 21kt, 10-14in/45 Mk 1, 21-5in/51, 4-21in TT"),
    ship("Pennsylvania", "US", 1916, BB, 31400, 21, 31500, (13.5, 3, 0, 0, 16, 0, 18, 5),
         14, ((3, "A"), (3, "B"), (3, "X"), (3, "Y")), sec=(5, 22, 0), ter=(3, 4),
         torp=(21, ((1, "F"), (1, "G"))), fc=3, tps=3,
         source="Conway, FriedBB: 31,400t normal, 31,500shp = 21kt, 12-14in/45, 22-5in/51, 4-3in AA, 2-21in TT"),
    ship("Wickes", "US", 1918, DD, 1154, 35, 24610, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "H"), (1, "I"), (1, "Y")), ter=(3, 1),
         torp=(21, ((3, "H"), (3, "I"), (3, "J"), (3, "K"))), fc=1, tps=0, cramped=True,
         source="Conway, FriedDD: 1,154t normal, 24,610shp = 35kt, 4-4in/50, 1-3in/23 AA, 12-21in TT"),
    ship("Kongo", "JP", 1913, BC, 27500, 27.5, 64000, (8, 2, 3, 1, 10, 6, 9, 3),
         14, ((2, "A"), (2, "B"), (2, "Q"), (2, "Y")), sec=(6, 16, 0), ter=(3, 16),
         torp=(21, ((2, "F"), (2, "G"), (2, "L"), (2, "M"))), fc=2, tps=1,
         source="Conway, Jentsch: 27,500t normal, 64,000shp = 27.5kt, 8-14in/45, 16-6in/50, 16-3in, 8-21in TT"),
    ship("Fuso", "JP", 1915, BB, 29326, 22.5, 40000, (12, 2, 4, 1, 14, 6, 12, 4.5),
         14, ((2, "A"), (2, "B"), (2, "Q"), (2, "W"), (2, "X"), (2, "Y")), sec=(6, 16, 0), ter=(3, 4),
         torp=(21, ((2, "F"), (2, "G"), (1, "L"), (1, "M"))), fc=2, tps=2,
         source="Conway, Jentsch: 29,326t normal, 40,000shp = 22.5kt, 12-14in/45, 16-6in/50, 4-3in, 6-21in TT"),
    ship("Courbet", "FR", 1913, BB, 23475, 21, 28000, (10, 2, 6.5, 1, 12, 6.5, 11.5, 4),
         12, ((2, "A"), (2, "B"), (2, "H"), (2, "I"), (2, "X"), (2, "Y")), sec=(5, 22, 0), ter=(2, 4),
         torp=(18, ((1, "F"), (1, "G"), (1, "L"), (1, "M"))), fc=2, tps=1,
         source="Conway, Dumas: 23,475t normal, 28,000shp = 21kt, 12-305mm/45 M1906-10, 22-138.6mm, 4-47mm, 4-450mm TT"),
    # Pre-dreadnoughts, the seaplane cruiser Furious and the dreadnought Gangut (also stock designs).
    ship("Deutschland", "DE", 1906, B, 13191, 18, 16000, (9.5, 1.5, 4, 1, 12, 6.5, 11, 2),
         11, ((2, "A"), (2, "Y")), sec=(6, 14, 0), ter=(3, 20),
         torp=(18, ((1, "A"), (1, "F"), (1, "G"), (1, "L"), (1, "M"), (1, "Y"))), fc=1, tps=0,
         source="Groener, Conway2: 13,191t design, 16,000ihp = 18kt, 4-28cm SK L/40, 14-17cm, 20-8.8cm, 6-45cm TT"),
    ship("Lord Nelson", "GB", 1908, B, 15358, 18, 16750, (12, 1.5, 6, 1, 12, 7, 12, 3),
         12, ((2, "A"), (2, "Y")), sec=(9, 10, 2), ter=(3, 24),
         torp=(18, ((2, "F"), (2, "G"), (1, "Y"))), fc=1, tps=1,
         source="Conway, Burt: 15,358t load, 16,750ihp = 18kt, 4-12in, 10-9.2in, 24-12pdr, 5-18in TT"),
    ship("Radetzky", "AH", 1910, B, 14741, 20.5, 19800, (9, 2, 4, 1.5, 10, 8, 10, 2),
         12, ((2, "A"), (2, "Y")), sec=(9, 8, 2), ter=(3, 20),
         torp=(18, ((1, "A"), (1, "F"), (1, "G"))), fc=1, tps=1,
         source="Conway, Sieche: 14,741t, 19,800ihp = 20.5kt, 4-30.5cm, 8-24cm, 20-10cm, 3-45cm TT"),
    ship("Regina Elena", "IT", 1907, B, 12550, 21, 19000, (10, 1.5, 4, 1, 10, 6, 8, 2),
         12, ((1, "A"), (1, "Y")), sec=(8, 12, 2), ter=(3, 12),
         torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Conway: 12,550t normal, 19,000ihp = 21kt, 2-12in, 12-8in, 12-76mm, 2-45cm TT"),
    ship("Danton", "FR", 1911, B, 18318, 19.25, 22500, (10, 2, 7, 1.5, 12, 8.5, 12, 3),
         12, ((2, "A"), (2, "Y")), sec=(9, 12, 2), ter=(3, 16),
         torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=1,
         source="Conway: 18,318t normal, 22,500shp = 19.25kt, 4-305mm, 12-240mm, 16-75mm (10-47mm left out), 2-450mm TT"),
    ship("Gangut", "RU", 1914, BB, 23360, 23, 42000, (9, 2.5, 5, 1, 10, 5, 8, 3),
         12, ((3, "A"), (3, "L"), (3, "R"), (3, "Y")), sec=(4, 16, 0),
         torp=(18, ((1, "F"), (1, "G"), (1, "L"), (1, "M"))), fc=1, tps=1,
         source="Conway, McLaughlin: 23,360t, 42,000shp = 23kt, 12-12in/52, 16-120mm, 4-45cm TT; decks 37.5mm upper + 25mm middle"),
    ship("Furious", "GB", 1917, AV, 19513, 31, 90000, (3, 2, 2, 1, 10, 0, 9, 5),
         18, ((1, "Y"),), sec=(5, 11, 0), ter=(3, 2),
         torp=(21, ((1, "F"), (1, "G"), (3, "H"), (3, "I"), (3, "J"), (3, "K"))), fc=3, tps=1,
         source="Conway, Friedman BCA: 19,513t load, 90,000shp = 31kt, 1-18in, 11-5.5in, 2-3in AA, 14-21in TT"),
    # Armoured cruisers.
    ship("Warrior", "GB", 1906, CA, 13550, 23, 23500, (6, 1, 3, 1, 10, 6, 7.5, 2),
         9, ((1, "A"), (1, "D"), (1, "E"), (1, "S"), (1, "T"), (1, "Y")), sec=(7, 4, 1), ter=(2, 24),
         torp=(18, ((1, "F"), (1, "G"), (1, "Y"))), fc=1, tps=0,
         source="Conway2, Conway: 13,550t load, 23,500ihp = 23kt, 6-9.2in, 4-7.5in, 24-3pdr, 3-18in TT"),
    ship("Bluecher", "DE", 1909, CA, 15842, 24.25, 32000, (7, 2.5, 3, 1, 10, 5.5, 7, 3),
         8, ((2, "A"), (2, "D"), (2, "E"), (2, "S"), (2, "T"), (2, "Y")), sec=(6, 8, 0), ter=(3, 16),
         torp=(18, ((1, "A"), (1, "F"), (1, "G"), (1, "Y"))), fc=1, tps=1,
         source="Groener, Conway: 15,842t design, 32,000PS = 24.25kt, 12-21cm SK L/45, 8-15cm, 16-8.8cm, 4-45cm TT"),
    ship("Tennessee", "US", 1906, CA, 14500, 22, 23000, (5, 1.5, 3, 1, 9, 5, 9, 2.5),
         10, ((2, "A"), (2, "Y")), sec=(6, 16, 0), ter=(3, 22),
         torp=(21, ((2, "F"), (2, "G"))), fc=1, tps=0,
         source="Conway2, Conway: 14,500t normal, 23,000ihp = 22kt, 4-10in/40, 16-6in/50, 22-3in, 4-21in TT"),
    ship("Pisa", "IT", 1909, CA, 9832, 22.5, 20000, (8, 2, 3, 1, 7, 5.5, 6.5, 2),
         10, ((2, "A"), (2, "Y")), sec=(7, 8, 2), ter=(3, 16),
         torp=(18, ((1, "F"), (1, "G"), (1, "Y"))), fc=1, tps=0,
         source="Conway: 9,832t normal, 20,000ihp = 22.5kt, 4-10in/45, 8-7.5in/45, 16-76mm, 3-45cm TT"),
    ship("Rurik", "RU", 1908, CA, 15190, 21, 19700, (6, 1.5, 4, 1, 8, 7, 8, 2),
         10, ((2, "A"), (2, "Y")), sec=(8, 8, 2), ter=(4, 20),
         torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Conway: 15,190t normal, 19,700ihp = 21kt, 4-10in/50, 8-8in/50, 20-120mm, 2-45cm TT"),
    # Light cruisers and scouts.
    ship("Bristol", "GB", 1910, CL, 4800, 25, 22000, (0, 1.5, 0, 1, 6, 0, 1, 0),
         6, ((1, "A"), (1, "Y")), sec=(4, 10, 0), ter=(2, 0),
         torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Conway: 4,800t normal, 22,000shp = 25kt, 2-6in, 10-4in BL Mk VII, 2-18in TT, deck 0.75-2in"),
    ship("Danae", "GB", 1918, CL, 4850, 29, 40000, (3, 1, 1.5, 0, 3, 0, 1, 0),
         6, ((1, "A"), (1, "B"), (1, "Q"), (1, "W"), (1, "X"), (1, "Y")), sec=(4, 0, 0), ter=(3, 2),
         torp=(21, ((3, "H"), (3, "I"), (3, "J"), (3, "K"))), fc=2, tps=0,
         source="Conway: 4,850t normal, 40,000shp = 29kt, 6-6in Mk XII, 2-3in AA, 12-21in TT, belt 3in"),
    ship("Kolberg", "DE", 1910, CL, 4362, 25.5, 19000, (0, 1.5, 0, 1, 4, 0, 2, 0),
         4, ((1, "1"), (1, "2"), (1, "D"), (1, "E"), (1, "F"), (1, "G"), (1, "H"), (1, "I"), (1, "S"), (1, "T"),
             (1, "3"), (1, "4")), sec=(3, 0, 0), ter=(2, 0),
         torp=(18, ((1, "F"), (1, "G"))), fc=1, tps=0,
         source="Groener, Conway: 4,362t design, 19,000PS = 25.5kt, 12-10.5cm SK L/45, 2-45cm TT"),
    ship("Chikuma", "JP", 1912, CL, 4950, 26, 22500, (0, 2, 0, 1, 4, 0, 1, 0),
         6, ((1, "A"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "Y")), sec=(4, 0, 0), ter=(3, 4),
         torp=(18, ((1, "H"), (1, "I"), (1, "Y"))), fc=1, tps=0,
         source="Conway, Jentsch: 4,950t normal, 22,500shp = 26kt, 8-6in/45, 4-12pdr, 3-45cm TT"),
    # Destroyer leaders and destroyers.
    ship("Lightfoot", "GB", 1915, DD, 1440, 34.5, 36000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "Q"), (1, "W"), (1, "Y")), ter=(1, 2),
         torp=(21, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, March: leader, 1,440t load, 36,000shp = 34.5kt, 4-4in QF Mk IV, 2-2pdr, 4-21in TT"),
    ship("Carlo Mirabello", "IT", 1916, DD, 1383, 35, 44000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "Y")), ter=(3, 2),
         torp=(18, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway: leader, 1,383t, 44,000shp = 35kt, 8-102mm, 2-76mm AA, 4-45cm TT"),
    ship("Acasta (K class)", "GB", 1912, DD, 935, 29, 24500, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "Q"), (1, "Y")),
         torp=(21, ((1, "P"), (1, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, March: 935t load, 24,500shp = 29kt, 3-4in BL Mk VIII, 2-21in TT"),
    ship("G101", "DE", 1914, DD, 1116, 33.5, 28000, (0, 0, 0, 0, 0, 0, 0, 0),
         3, ((1, "A"), (1, "Q"), (1, "W"), (1, "Y")),
         torp=(20, ((2, "P"), (2, "R"), (1, "H"), (1, "I"))), fc=0, tps=0, cramped=True,
         source="Groener vol. 2: 1,116t design, 28,000PS = 33.5kt, 4-8.8cm SK L/45, 6-50cm TT"),
    ship("Sampson", "US", 1916, DD, 1100, 29.5, 17500, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "H"), (1, "I"), (1, "Y")), ter=(1, 2),
         torp=(21, ((3, "H"), (3, "I"), (3, "J"), (3, "K"))), fc=1, tps=0, cramped=True,
         source="Conway, FriedDD: 1,100t normal, 17,500shp = 29.5kt, 4-4in/50, 2-1pdr AA, 12-21in TT"),
    ship("Cassin", "US", 1913, DD, 1010, 29, 16000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "H"), (1, "I"), (1, "Y")),
         torp=(18, ((2, "H"), (2, "I"), (2, "J"), (2, "K"))), fc=1, tps=0, cramped=True,
         source="Conway, FriedDD: 1,010t normal, 16,000shp = 29kt, 4-4in/50, 8-18in TT"),
    ship("Paulding", "US", 1910, DD, 742, 29.5, 12000, (0, 0, 0, 0, 0, 0, 0, 0),
         3, ((1, "A"), (1, "H"), (1, "I"), (1, "Q"), (1, "Y")),
         torp=(18, ((2, "P"), (2, "R"), (2, "U"))), fc=0, tps=0, cramped=True,
         source="Conway, FriedDD: 742t normal, 12,000shp = 29.5kt, 5-3in/50, 6-18in TT"),
    ship("Bisson", "FR", 1913, DD, 756, 30, 15000, (0, 0, 0, 0, 0, 0, 0, 0),
         3, ((1, "A"), (1, "Y")), sec=(2, 4, 0), ter=(1, 0),
         torp=(18, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway: 756t normal, 15,000shp = 30kt, 2-100mm, 4-65mm, 4-450mm TT"),
    ship("Tatra", "AH", 1913, DD, 850, 32.5, 20640, (0, 0, 0, 0, 0, 0, 0, 0),
         3, ((1, "A"), (1, "Y")), sec=(2, 6, 0), ter=(1, 0),
         torp=(18, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway: 850t normal, 20,640shp = 32.5kt, 2-10cm/50, 6-66mm, 4-45cm TT"),
    ship("Indomito", "IT", 1913, DD, 672, 35, 16000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"),), sec=(3, 4, 0), ter=(2, 0),
         torp=(18, ((1, "P"), (1, "R"))), fc=0, tps=0, cramped=True,
         source="Conway: 672t normal, 16,000shp = 35kt, 1-120mm, 4-76mm, 2-45cm TT"),
    ship("Umikaze", "JP", 1911, DD, 1030, 33, 20500, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "Y")), sec=(3, 5, 0), ter=(2, 0),
         torp=(18, ((1, "H"), (1, "I"), (1, "P"), (1, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, Jentsch: 1,030t normal, 20,500shp = 33kt, 2-4.7in, 5-12pdr, 4-45cm TT"),
    ship("Kaba", "JP", 1915, DD, 665, 30, 9500, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"),), sec=(3, 4, 0), ter=(2, 0),
         torp=(18, ((2, "P"), (2, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, Jentsch: 665t normal, 9,500ihp = 30kt, 1-4.7in, 4-12pdr, 4-45cm TT"),
]


# Lightly armed scouts and the early leader Swift: with hulls built long and fine for speed and
# few guns, the calculation's weights (hull 28 per cent of the displacement plus 100 t, the
# armament by its guns) leave half their displacement to machinery. Their balance power per ton
# at 24 to 28 knots is half as much again as that of the destroyers of 29 and 30 knots, which
# share the same 3000-ton row of the horsepower table; since power may not fall with speed, no
# table balances both. They come out under their displacement, with free weight to spare.
UNBALANCED = [
    ship("Chester", "US", 1908, CL, 3750, 24, 16000, (2, 1, 0, 0, 1, 0, 0, 0),
         5, ((1, "A"), (1, "Y")), sec=(3, 6, 0), ter=(2, 0),
         torp=(21, ((1, "H"), (1, "I"))), fc=1, tps=0,
         source="Conway: scout cruiser, 3,750t normal, 16,000shp = 24kt, 2-5in/50, 6-3in/50, 2-21in TT, belt 2in"),
    ship("Quarto", "IT", 1913, CL, 3271, 28, 25000, (0, 1.5, 0, 0, 4, 0, 0, 0),
         4, ((1, "A"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "Y")), sec=(3, 6, 0), ter=(2, 0),
         torp=(18, ((1, "H"), (1, "I"))), fc=1, tps=0,
         source="Conway: scout cruiser, 3,271t normal, 25,000shp = 28kt, 6-120mm/50, 6-76mm, 2-45cm TT, deck 38mm"),
    ship("Admiral Spaun", "AH", 1910, CL, 3500, 27, 25000, (2.5, 1, 0, 0, 2, 0, 0, 0),
         3, ((1, "A"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "Y")), sec=(2, 1, 0), ter=(1, 0),
         torp=(18, ((2, "H"), (2, "I"))), fc=1, tps=0,
         source="Conway: scout cruiser, 3,500t, 25,000shp = 27kt, 7-10cm/50, 1-47mm, 4-45cm TT, belt 60mm"),
    ship("Sentinel", "GB", 1905, CL, 2880, 25, 17000, (0, 1, 0, 0.5, 3, 0, 0, 0),
         3, ((1, "A"), (1, "1"), (1, "2"), (1, "D"), (1, "E"), (1, "H"), (1, "I"), (1, "S"), (1, "T"), (1, "Y")),
         ter=(2, 8), torp=(18, ((1, "H"), (1, "I"))), fc=1, tps=0,
         source="Conway2: scout cruiser, 2,880t, 17,000ihp = 25kt, 10-12pdr, 8-3pdr, 2-18in TT"),
    ship("Swift", "GB", 1907, DD, 2170, 35, 30000, (0, 0, 0, 0, 0, 0, 0, 0),
         4, ((1, "A"), (1, "H"), (1, "I"), (1, "Y")),
         torp=(18, ((1, "P"), (1, "R"))), fc=0, tps=0, cramped=True,
         source="Conway, March: leader, 2,170t, 30,000shp = 35kt, 4-4in BL Mk VIII, 2-18in TT"),
]

# Further ships whose displacement, design speed and designed power enter only the fit of the
# Admiralty coefficient (long tons, knots, shp/ihp). Sources as above.
POWER_ONLY = [
    ("Bellerophon", "GB", 1909, 18800, 21, 23000, "Conway"),
    ("St Vincent", "GB", 1910, 19560, 21, 24500, "Conway"),
    ("Orion", "GB", 1912, 22200, 21, 27000, "Conway"),
    ("King George V", "GB", 1912, 23000, 21, 31000, "Conway"),
    ("Tiger", "GB", 1914, 28430, 28, 85000, "Conway"),
    ("Renown", "GB", 1916, 26500, 32, 112000, "Conway"),
    ("Courageous", "GB", 1917, 19180, 32, 90000, "Conway"),
    ("Hood", "GB", 1920, 42670, 32, 144000, "Conway"),
    ("Birmingham", "GB", 1914, 5440, 25.5, 25000, "Conway"),
    ("Caroline", "GB", 1914, 3750, 28.5, 40000, "Conway"),
    ("Acorn (H class)", "GB", 1910, 760, 27, 13500, "Conway, March"),
    ("Laforey (L class)", "GB", 1914, 965, 29, 24500, "Conway, March"),
    ("R class", "GB", 1916, 975, 36, 27000, "Conway, March"),
    ("V class", "GB", 1917, 1272, 34, 27000, "Conway, March"),
    ("S class", "GB", 1918, 1075, 36, 27000, "Conway, March"),
    ("Von der Tann", "DE", 1910, 19370, 24.8, 43600, "Groener"),
    ("Helgoland", "DE", 1911, 22808, 20.5, 28000, "Groener"),
    ("Seydlitz", "DE", 1913, 24988, 26.5, 67000, "Groener"),
    ("Koenig", "DE", 1914, 25796, 21, 31000, "Groener"),
    ("Bayern", "DE", 1916, 28530, 21, 35000, "Groener"),
    ("V1", "DE", 1911, 569, 32, 17000, "Groener vol. 2"),
    ("S113", "DE", 1918, 2060, 36.5, 45000, "Groener vol. 2"),
    ("Nevada", "US", 1916, 27500, 20.5, 26500, "Conway, FriedBB"),
    ("Clemson", "US", 1919, 1215, 35, 27000, "Conway, FriedDD"),
    ("Ise", "JP", 1917, 29990, 23, 45000, "Conway, Jentsch"),
    ("Nagato", "JP", 1920, 32720, 26.5, 80000, "Conway, Jentsch"),
    ("Bretagne", "FR", 1916, 23230, 21, 29000, "Conway"),
]

# The stock designs of tools/stockdesigns that are ships of this list. The designer window's
# limits change some of them; the generator applies the same changes when it holds each stock
# design at 80 to 100 per cent of its displacement (and 25 of them at 90 or more).
STOCK = {
    "Dreadnought", "Invincible", "Minotaur", "Lion", "Iron Duke", "Queen Elizabeth", "Chatham", "Arethusa",
    "Milne (M class)", "Nassau", "Kaiser", "Moltke", "Derfflinger", "Scharnhorst", "Dresden", "G101", "Wyoming",
    "New York", "Pennsylvania", "Cassin", "Kongo", "Fuso", "Courbet", "Deutschland", "Lord Nelson", "Radetzky",
    "Regina Elena", "Gangut", "Furious",
}
# Changes the window forces beyond the gun counts of the limits (those the generator works out):
# the armour lists end at 16 in; calibres start at 2 in; the main calibre must lie above the
# secondary and that above the tertiary, so a ship with 3-in main guns is entered with 4-in.
STOCK_CHANGES = {
    "Pennsylvania": {"armour": (13.5, 3, 0, 0, 16, 0, 16, 5)},
    "Milne (M class)": {"ter": (2, 2), "sec": (3, 0, 0)},
    "G101": {"main": 4, "sec": (3, 0, 0), "ter": (2, 0)},
}

# Ships the calibration does not see; their balance is reported apart. Every one is a ship of
# this list that is not a stock design.
HELD_OUT = {
    "Danton", "Bluecher", "Tennessee", "Pisa", "Rurik", "Danae", "Kolberg", "Chikuma", "Lightfoot",
    "Carlo Mirabello", "V25", "Wickes", "Paulding", "Bisson", "Indomito", "Umikaze", "Kaba",
}
