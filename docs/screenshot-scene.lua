-- A lively evening: sand pours into a glass pool, a forest burns, lava meets ice,
-- and a battery sends sparks along a metal wire.
local E = elem
local floor = 880

-- A glass pool of water, with sand falling into it from above.
sim.createBox(40, 640, 520, floor, E.DEFAULT_PT_GLAS)
sim.createBox(50, 640, 510, floor - 10, 0)
sim.createBox(52, 700, 508, floor - 12, E.DEFAULT_PT_WATR)
sim.createBox(180, 80, 380, 260, E.DEFAULT_PT_SAND)
sim.createBox(420, 120, 480, 200, E.DEFAULT_PT_SALT)

-- A forest on a strip of stone, lit at one end.
sim.createBox(560, floor - 20, 1060, floor, E.DEFAULT_PT_BRCK)
for x = 580, 1040, 46 do
	sim.createBox(x, floor - 160, x + 8, floor - 21, E.DEFAULT_PT_WOOD)
	sim.createParts(x + 4, floor - 190, 26, 22, E.DEFAULT_PT_PLNT)
end
sim.createBox(570, floor - 40, 600, floor - 21, E.DEFAULT_PT_FIRE)

-- Lava poured onto a block of ice.
sim.createBox(1120, floor - 120, 1540, floor, E.DEFAULT_PT_ICEI)
sim.createBox(1220, 300, 1440, 420, E.DEFAULT_PT_LAVA)

-- A battery, a metal wire and a block of crystal at its end.
sim.createBox(700, 420, 720, 440, E.DEFAULT_PT_BTRY)
sim.createLine(721, 430, 1000, 430, 1, 1, E.DEFAULT_PT_METL)
sim.createBox(1001, 400, 1040, 460, E.DEFAULT_PT_LCRY)
