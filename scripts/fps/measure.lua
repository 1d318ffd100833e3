-- Paints one scene, lets the game run uncapped and prints its frame rate over a stretch of
-- frames, then closes the game. measure-fps.sh copies this beside the game as autorun.lua
-- and puts the scene's name and the frames to time in measure-scene.txt.
local settings = io.open("measure-scene.txt"):read("*a")
local scene, first, last = settings:match("(%S+)%s+(%d+)%s+(%d+)")
first, last = tonumber(first), tonumber(last)

local E = elem
if scene == "dust250k" then
	-- 1000 x 250 grains.
	sim.createBox(300, 200, 1299, 449, E.DEFAULT_PT_DUST)
elseif scene == "watr100k" then
	-- 500 x 200 drops.
	sim.createBox(550, 300, 1049, 499, E.DEFAULT_PT_WATR)
elseif scene == "dustfull" then
	sim.createBox(0, 0, sim.XRES - 1, sim.YRES - 1, E.DEFAULT_PT_DUST)
elseif scene == "readme" then
	dofile("screenshot-scene.lua")
elseif scene ~= "empty" then
	error("unknown scene " .. scene)
end

-- 2 is the lowest cap, and means none.
qzb.setfpscap(2)
local frame, started = 0, nil
qzb.register_step(function()
	frame = frame + 1
	if frame == first then
		started = socket.gettime()
	elseif frame == last then
		local seconds = socket.gettime() - started
		io.stdout:write(string.format("fps %.2f\n", (last - first) / seconds))
		io.stdout:flush()
		os.exit(0)
	end
end)
