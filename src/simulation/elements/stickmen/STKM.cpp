#include "simulation/elements/stickmen/STKM.h"

#include "common/Numbers.h"
#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/UsableElement.h"
#include "simulation/elements/Voids.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/machines/PortalStore.h"
#include "simulation/elements/stickmen/Stickmen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

// The first player's stickman.
Element_STKM::Element_STKM()
{
	Name = "STKM";
	Colour = 0xFFE0A0;
	MakeStickman(*this);
	Description = "Stickman. Don't kill him! Control with the arrow keys.";
	Update = &Element_STKM::update;
	Graphics = &Element_STKM::graphics;
}

namespace
{
// Where each point's acceleration starts in StickmanRecord::legAccelerations.
constexpr int KNEE_1_ACC = 0;
constexpr int FOOT_1_ACC = 2;
constexpr int KNEE_2_ACC = 4;
constexpr int FOOT_2_ACC = 6;

// The square of the time step 0.9, in single precision.
constexpr float StepSquared = 0.80999994f;
// Below this body temperature a stickman freezes and loses health; up to the other it
// warms itself.
constexpr float FreezingBody = 243.0f;
constexpr float WarmBody = 309.6f;
// Air pressure that crushes a stickman that does not carry air.
constexpr float CrushingPressure = 4.5f;
// Touching something at least this hot (or at most FreezingBody) hurts.
constexpr float ScaldingTouch = 323.0f;
constexpr int FullHealth = 100;
// Frames between two lightning bolts.
constexpr unsigned int LightningCooldown = 30;

bool Stands(Simulation &sim, int type, float x, float y);

// Health changes without overflowing, whatever a save stored in life.
void ChangeHealth(Particle &part, std::int64_t change)
{
	part.life = int(std::clamp<std::int64_t>(part.life + change, INT_MIN, INT_MAX));
}

// Whether the stickman can take up element t: grains, liquids, gases, energy and the two
// shape elements. With rocket boots it leaves plasma alone.
bool Carriable(const Simulation &sim, const StickmanRecord &record, int t)
{
	if (!IsElementId(t))
		return false;
	if (t == PT_PLSM && record.hasRocketBoots)
		return false;
	const Element &element = sim.elements[t];
	return element.Falldown != 0 || (element.Properties & (TYPE_GAS | TYPE_LIQUID | TYPE_ENERGY)) || t == PT_LOLZ ||
	       t == PT_LOVE;
}

bool IsLightning(int t)
{
	return t == PT_LIGH || t == PT_TESC;
}

float *Point(StickmanRecord &record, int point)
{
	return &record.legPoints[point];
}

// The figure's frame of reference: gravity (gx, gy), the thrust direction (ux, uy) and
// the rocket strengths of head and feet.
struct Frame
{
	float gx, gy;
	float ux, uy;
	float headThrust, footThrust;
};

Frame FrameOf(const Simulation &sim, const Particle &self)
{
	Frame f{};
	if (sim.gravityMode == GRAVITY_OFF)
		f.gx = f.gy = 0.0f;
	else if (sim.gravityMode == GRAVITY_RADIAL) {
		const float d = std::hypot(self.x - XCENTRE, self.y - YCENTRE);
		f.gx = (self.x - XCENTRE) / (0.01f - d);
		f.gy = (self.y - YCENTRE) / (0.01f - d);
	} else {
		f.gx = 0.0f;
		f.gy = 1.0f;
	}
	const int cx = Clamp(TruncatedPixel(self.x) / CELL, 0, XCELLS - 1),
	          cy = Clamp(TruncatedPixel(self.y) / CELL, 0, YCELLS - 1);
	f.gx += sim.gravityX[cy][cx];
	f.gy += sim.gravityY[cy][cx];

	if (std::max(std::abs(f.gx), std::abs(f.gy)) >= 0.001f) {
		const float scale = 1.0f / std::sqrt(f.gx * f.gx + f.gy * f.gy);
		f.ux = f.gx * scale;
		f.uy = f.gy * scale;
		f.headThrust = 0.3f;
		f.footThrust = 0.45f;
	} else {
		f.headThrust = 0.35f;
		f.footThrust = 0.15f;
		if (std::max(std::abs(self.vx), std::abs(self.vy)) >= 0.001f) {
			const float scale = 1.0f / std::sqrt(self.vx * self.vx + self.vy * self.vy);
			f.ux = -self.vx * scale;
			f.uy = -self.vy * scale;
		} else {
			f.ux = 0.0f;
			f.uy = 1.0f;
		}
	}
	return f;
}

// Dies when hurt to death or crushed by the air: the carried element spills onto the
// sixteen pixels around the head.
bool Dies(Simulation &sim, StickmanRecord &record, int i, int x, int y)
{
	const Particle &self = sim.parts[i];
	const bool crushed = sim.pressure[y / CELL][x / CELL] >= CrushingPressure && record.element != PT_NUM;
	if (self.life >= 1 && !crushed)
		return false;
	for (int r = -2; r <= 1; r++) {
		sim.CreateParticle(PLACE_PLAIN, x + r, y - 2, record.element);
		sim.CreateParticle(PLACE_PLAIN, x + r + 1, y + 2, record.element);
		sim.CreateParticle(PLACE_PLAIN, x - 2, y + r + 1, record.element);
		sim.CreateParticle(PLACE_PLAIN, x + 2, y + r, record.element);
	}
	sim.KillParticle(i);
	return true;
}

// The four points move under their accelerations and gravity (the feet only).
void IntegrateLegs(StickmanRecord &record, const Frame &f)
{
	for (int point = 0; point < 4; point++) {
		const bool foot = point % 2 == 1;
		for (int axis = 0; axis < 2; axis++) {
			float &current = record.legPoints[4 * point + axis];
			float &previous = record.legPoints[4 * point + 2 + axis];
			float a = record.legAccelerations[2 * point + axis];
			if (foot)
				a += axis ? f.gy : f.gx;
			const float next = 2 * current - previous + a * StepSquared;
			previous = current;
			current = next;
		}
	}
	for (float &a : record.legAccelerations)
		a = 0.0f;
}

// Squared and summed in double precision.
double SquaredDistance(float dx, float dy)
{
	return double(dx) * double(dx) + double(dy) * double(dy);
}

void AddToFeet(StickmanRecord &record, float ax, float ay)
{
	record.legAccelerations[FOOT_1_ACC] += ax;
	record.legAccelerations[FOOT_1_ACC + 1] += ay;
	record.legAccelerations[FOOT_2_ACC] += ax;
	record.legAccelerations[FOOT_2_ACC + 1] += ay;
}

// A rocket boot's flame: plasma at the foot, thrown back at the given speed.
void Flame(Simulation &sim, const Particle &self, int x, int y, float vx, float vy, int life)
{
	const int np = sim.CreateParticle(PLACE_PLAIN, x, y, PT_PLSM);
	if (np < 0)
		return;
	Particle &flame = sim.parts[np];
	flame.vx = self.vx + vx;
	flame.vy = self.vy + vy;
	flame.life += life;
}

// A walking step: the foot further back (or forward) pushes off when it stands;
// otherwise rocket boots push sideways. `side` is -1 for left, +1 for right.
void Walk(Simulation &sim, StickmanRecord &record, Particle &self, const Frame &f, int side, float d1, float d2)
{
	const bool foot1Pushes = side < 0 ? d1 > d2 : d1 < d2;
	const int foot = foot1Pushes ? FOOT_1 : FOOT_2;
	const int footAcc = foot1Pushes ? FOOT_1_ACC : FOOT_2_ACC;
	const float s = float(side);
	if (Stands(sim, self.type, record.legPoints[foot], record.legPoints[foot + 1])) {
		record.legAccelerations[footAcc] = s * 3 * f.gy - 3 * f.gx;
		record.legAccelerations[footAcc + 1] = -s * 3 * f.gx - 3 * f.gy;
		record.legAccelerations[KNEE_1_ACC] = s * f.gy;
		record.legAccelerations[KNEE_1_ACC + 1] = -s * f.gx;
		return;
	}
	if (!record.hasRocketBoots)
		return;
	self.vx += s * 0.35f * f.uy;
	self.vy -= s * 0.35f * f.ux;
	AddToFeet(record, s * 0.15f * f.uy, -s * 0.15f * f.ux);
	// Walking both ways at once, only the foot on the far side fires.
	const std::uint8_t other = side < 0 ? STICKMAN_RIGHT : STICKMAN_LEFT;
	const bool foot1Fires = side < 0 || !(record.command & other);
	const bool foot2Fires = side > 0 || !(record.command & other);
	const float fvx = -s * 25 * f.uy, fvy = s * 25 * f.ux;
	if (foot1Fires)
		Flame(sim, self, TruncatedPixel(record.legPoints[FOOT_1]), TruncatedPixel(record.legPoints[FOOT_1 + 1]), fvx,
		      fvy, 30);
	if (foot2Fires)
		Flame(sim, self, TruncatedPixel(record.legPoints[FOOT_2]), TruncatedPixel(record.legPoints[FOOT_2 + 1]), fvx,
		      fvy, 30);
}

void Fly(Simulation &sim, StickmanRecord &record, Particle &self, const Frame &f)
{
	if ((record.command & STICKMAN_LEFT) && (record.command & STICKMAN_RIGHT)) {
		self.vx *= 0.5f;
		self.vy *= 0.5f;
		for (int k : {FOOT_1_ACC, FOOT_2_ACC})
			record.legAccelerations[k] = record.legAccelerations[k + 1] = 0.0f;
	}
	if (!(record.command & STICKMAN_JUMP))
		return;
	self.vx -= f.headThrust * f.ux;
	self.vy -= f.headThrust * f.uy;
	AddToFeet(record, -f.footThrust * f.ux, -f.footThrust * f.uy);
	for (int foot : {FOOT_1, FOOT_2})
		Flame(sim, self, TruncatedPixel(record.legPoints[foot]), TruncatedPixel(record.legPoints[foot + 1]) + 1,
		      30 * f.ux, 30 * f.uy, 10);
}

void Jump(Simulation &sim, StickmanRecord &record, Particle &self, const Frame &f)
{
	if (!(record.command & STICKMAN_JUMP))
		return;
	if (!Stands(sim, self.type, record.legPoints[FOOT_1], record.legPoints[FOOT_1 + 1]) &&
	    !Stands(sim, self.type, record.legPoints[FOOT_2], record.legPoints[FOOT_2 + 1]))
		return;
	self.vx -= 4 * f.gx;
	self.vy -= 4 * f.gy;
	AddToFeet(record, -f.gx, -f.gy);
}

// A foot in a detector wall cell powers it.
void PressDetectors(Simulation &sim, StickmanRecord &record)
{
	for (int foot : {FOOT_1, FOOT_2}) {
		const int cx = PixelOf(record.legPoints[foot]) / CELL, cy = PixelOf(record.legPoints[foot + 1]) / CELL;
		if (InCellGrid(cx, cy) && sim.wallMap[cy][cx] == WL_DTECT)
			sim.ElectrifyWalls(cx, cy);
	}
}

// What the head touches: elements to take up, plants to eat, neutrons that hurt, walls
// that give or take the rocket boots or fill it with air, and portals. False when the
// stickman is gone.
bool Touch(Simulation &sim, StickmanRecord &record, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	for (auto [rx, ry] : Neighbours<2>) {
		const int nx = x + rx, ny = y + ry;
		if (nx < 0 || nx >= XRES || ny < 1 || ny >= YRES)
			continue;
		MapEntry entry = sim.pmap[ny][nx];
		if (!entry)
			entry = sim.photons[ny][nx];
		const int wall = sim.wallMap[ny / CELL][nx / CELL];
		if (!entry && !wall)
			continue;
		const int t = TypeOf(entry);
		if (!(t == PT_PLSM && record.hasRocketBoots)) {
			if (Carriable(sim, record, t))
				record.element = t;
			if (IsLightning(t))
				record.element = PT_LIGH;
			if (t == PT_PLNT && self.life <= 99) {
				self.life = std::min(self.life + 5, FullHealth);
				sim.KillParticle(SlotOf(entry));
			}
			if (t == PT_NEUT) {
				if (self.life <= FullHealth)
					ChangeHealth(self, -((102 - std::int64_t(self.life)) / 2));
				else
					self.life = int(self.life * 0.9);
				sim.KillParticle(SlotOf(entry));
			}
		}
		if (wall == WL_FAN)
			record.element = PT_NUM;
		else if (wall == WL_EHOLE)
			record.hasRocketBoots = 0;
		else if (wall == WL_GRVTY)
			record.hasRocketBoots = 1;
		if (t == PT_PRTI)
			Element_STKM::ReactToContact(sim, record, i, nx, ny);
		if (!self.type)
			return false;
	}
	return true;
}

void ShootPhoton(Simulation &sim, const StickmanRecord &record, Particle &shot, int np, int dir)
{
	const int s = std::abs(Random() % 3 - 1) * 3;
	if (!s) {
		sim.KillParticle(np);
		return;
	}
	shot.vy = 0.0f;
	shot.vx = float((record.previousCommand & (STICKMAN_LEFT | STICKMAN_RIGHT)) ? dir * s : s);
}

// A bolt leaves against gravity, or anywhere when there is none, turned round when the
// stickman faces left.
void ShootLightning(const StickmanRecord &record, Particle &bolt, const Frame &f)
{
	double angle;
	if (f.gx == 0.0f && f.gy == 0.0f)
		angle = Random() % 360;
	else
		angle = std::atan2(double(f.gx), double(f.gy)) * 57.29577951308232;
	if (record.previousCommand & STICKMAN_LEFT)
		angle += 180;
	if (angle > 360)
		angle -= 360;
	if (angle < 0)
		angle += 360;
	bolt.tmp = SaturateToInt(angle);
	bolt.tmp2 = 1;
	bolt.life = Random() % 8 + 14;
	bolt.temp = float(double(bolt.life * 100) * 0.4);
}

void Shoot(Simulation &sim, StickmanRecord &record, Particle &self, int x, int y, const Frame &f)
{
	const int dir =
	    ((record.previousCommand & STICKMAN_RIGHT) ? 1 : 0) - ((record.previousCommand & STICKMAN_LEFT) ? 1 : 0);
	const int raise = record.previousCommand ? 0 : 3;
	const int sx = x + 3 * dir;
	const int sy = y - raise - (2 * (Random() % 2) + 1);
	const bool solid = InWorld(sx, sy) && (sim.elements[TypeOf(sim.pmap[sy][sx])].Properties & TYPE_SOLID);
	if (solid) {
		sim.CreateParticle(PLACE_PLAIN, sx, sy, PT_SPRK);
		record.framesSinceShot = 0;
		return;
	}
	if (record.element == PT_NUM) {
		// Air: a puff of pressure ahead.
		for (int j = -4; j <= 4; j++)
			for (int k = -4; k <= 4; k++)
				sim.CreateParticle(PLACE_BRUSH, sx + 3 * dir + j, sy + k, PT_NUM);
		return;
	}
	if (record.element == PT_LIGH && record.framesSinceShot < LightningCooldown)
		return;
	const int np = sim.CreateParticle(PLACE_PLAIN, sx, sy, record.element);
	if (np < 0 || np >= NPART)
		return;
	Particle &shot = sim.parts[np];
	if (record.element == PT_PHOT)
		ShootPhoton(sim, record, shot, np, dir);
	else if (record.element == PT_LIGH)
		ShootLightning(record, shot, f);
	else {
		const float push = float(5 * dir);
		shot.vx += push * f.gy;
		shot.vy -= push * f.gx;
		self.vx -= float(sim.elements[record.element].Weight) * 0.001f * shot.vx;
	}
	record.framesSinceShot = 0;
}

// The legs keep their lengths: each knee stays about 5 pixels from its foot and 6 from
// the head, and the head is pulled by the knees.
void HoldJoints(StickmanRecord &record, Particle &self)
{
	for (auto [knee, foot] : {std::pair{KNEE_1, FOOT_1}, {KNEE_2, FOOT_2}}) {
		float *k = Point(record, knee), *p = Point(record, foot);
		const float a = float(25.0 / (SquaredDistance(k[0] - p[0], k[1] - p[1]) + 25.0) - 0.5);
		p[0] -= (k[0] - p[0]) * a;
		p[1] -= (k[1] - p[1]) * a;
		k[0] += (k[0] - p[0]) * a;
		k[1] += (k[1] - p[1]) * a;
	}
	float *k1 = Point(record, KNEE_1), *k2 = Point(record, KNEE_2);
	const float b1 = float(36.0 / (SquaredDistance(k1[0] - self.x, k1[1] - self.y) + 36.0) - 0.5);
	const float b2 = float(36.0 / (SquaredDistance(k2[0] - self.x, k2[1] - self.y) + 36.0) - 0.5);
	self.vx -= (k1[0] - self.x) * b1 + (k2[0] - self.x) * b2;
	self.vy -= (k1[1] - self.y) * b1 + (k2[1] - self.y) * b2;
	k1[0] += (k1[0] - self.x) * b1;
	k1[1] += (k1[1] - self.y) * b1;
	k2[0] += (k2[0] - self.x) * b2;
	k2[1] += (k2[1] - self.y) * b2;
}

// A standing foot does not slide.
void PlantFeet(Simulation &sim, StickmanRecord &record, int type)
{
	for (int foot : {FOOT_1, FOOT_2}) {
		float *p = Point(record, foot);
		if (Stands(sim, type, p[0], p[1])) {
			p[0] = p[2];
			p[1] = p[3];
		}
	}
}

// Feet or knees that come too close push apart, sideways to gravity.
void SpreadLegs(StickmanRecord &record, const Frame &f)
{
	if (f.gx == 0.0f && f.gy == 0.0f)
		return;
	const float tx = -f.gy, ty = f.gx;
	const double h = std::hypot(double(tx), double(ty));
	const float sx = float(0.2 * tx / h), sy = float(0.2 * ty / h);
	for (auto [first, second, firstAcc, secondAcc] :
	     {std::tuple{FOOT_1, FOOT_2, FOOT_1_ACC, FOOT_2_ACC}, {KNEE_1, KNEE_2, KNEE_1_ACC, KNEE_2_ACC}}) {
		const float *a = Point(record, first), *b = Point(record, second);
		if (!(float(SquaredDistance(a[0] - b[0], a[1] - b[1])) < 16.0f))
			continue;
		record.legAccelerations[firstAcc] -= sx;
		record.legAccelerations[firstAcc + 1] -= sy;
		record.legAccelerations[secondAcc] += sx;
		record.legAccelerations[secondAcc + 1] += sy;
	}
}

bool Stands(Simulation &sim, int type, float x, float y)
{
	return x >= 0 && x < XRES && y >= 0 && y < YRES && sim.EvaluateMove(type, int(x), int(y)) == 0;
}
} // namespace

int Element_STKM::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	UpdateStickman(sim.player, sim, i, x, y, surroundSpace, nt, parts, pmap);
	return 0;
}

int Element_STKM::UpdateStickman(StickmanRecord &record, Simulation &sim, int i, int x, int y, int, int,
                                 Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (IsUsableElement(sim, self.ctype) && Carriable(sim, record, self.ctype))
		record.element = self.ctype;
	if (IsLightning(self.ctype))
		record.element = PT_LIGH;
	record.framesSinceShot++;
	if (self.temp < FreezingBody)
		ChangeHealth(self, -1);
	else if (self.temp < WarmBody)
		self.temp += 1.0f;
	if (Dies(sim, record, i, x, y))
		return 1;

	const Frame f = FrameOf(sim, self);
	self.vx -= 0.9f * f.gx;
	self.vy -= 0.9f * f.gy;
	IntegrateLegs(record, f);

	const float *foot1 = Point(record, FOOT_1), *foot2 = Point(record, FOOT_2);
	const float mx = (foot1[0] + foot2[0]) * 0.5f - f.gy, my = (foot1[1] + foot2[1]) * 0.5f + f.gx;
	const float d1 = float(SquaredDistance(mx - foot1[0], my - foot1[1]));
	const float d2 = float(SquaredDistance(mx - foot2[0], my - foot2[1]));
	if (record.command & STICKMAN_LEFT)
		Walk(sim, record, self, f, -1, d1, d2);
	if (record.command & STICKMAN_RIGHT)
		Walk(sim, record, self, f, 1, d1, d2);
	if (record.hasRocketBoots)
		Fly(sim, record, self, f);
	else
		Jump(sim, record, self, f);
	PressDetectors(sim, record);

	if (!Touch(sim, record, i, x, y))
		return 1;
	if (record.command & STICKMAN_SHOOT)
		Shoot(sim, record, self, x, y, f);

	HoldJoints(record, self);
	PlantFeet(sim, record, self.type);
	SpreadLegs(record, f);
	for (bool rounded : {true, false})
		for (int foot : {FOOT_1, FOOT_2}) {
			const float *p = Point(record, foot);
			ReactToContact(sim, record, i, PixelOf(p[0]), rounded ? PixelOf(p[1]) : TruncatedPixel(p[1]));
		}
	if (!self.type)
		return 1;
	self.ctype = record.element;
	return 0;
}

void Element_STKM::ReactToContact(Simulation &sim, StickmanRecord &record, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if (!InWorld(x, y) || !self.type || !sim.pmap[y][x])
		return;
	const int j = SlotOf(sim.pmap[y][x]), t = TypeOf(sim.pmap[y][x]);
	Particle &other = sim.parts[j];
	const Element &element = sim.elements[t];
	const bool carriesLightning = record.element == PT_LIGH;
	if (t == PT_SPRK && !carriesLightning)
		ChangeHealth(self, -(32 + std::int64_t(Random()) * 20 / RandomMax));
	const bool hot = other.temp >= ScaldingTouch && !carriesLightning;
	if (element.HeatConduct && (t != PT_HSWC || other.life == 10) && (hot || other.temp <= FreezingBody) &&
	    !(record.hasRocketBoots && t == PT_PLSM)) {
		ChangeHealth(self, -2);
		record.legAccelerations[FOOT_1_ACC + 1] -= 1.0f;
	}
	if (element.Properties & PROP_DEADLY)
		ChangeHealth(self, t == PT_ACID ? -5 : -1);
	if (element.Properties & PROP_RADIOACTIVE)
		ChangeHealth(self, -1);

	if (t == PT_PRTI) {
		// Steps into the portal: it waits there, still counted as present.
		const int channel = TemperatureChannel(other.temp);
		other.tmp = channel;
		Particle *place = FreePortalPlace(sim, channel, 1);
		if (!place)
			return;
		*place = self;
		sim.KillParticle(i);
		record.spawned = 1;
		if (place->type == PT_FIGH)
			sim.fighterCount++;
		return;
	}
	if (t == PT_BHOL || t == PT_NBHL) {
		if (!sim.legacyHeat)
			other.temp = ClampFloat(other.temp + 0.5f * self.temp, MIN_TEMP, MAX_TEMP);
		sim.KillParticle(i);
	} else if (t == PT_VOID || (t == PT_PVOD && other.life == 10)) {
		if (VoidTakes(other, self.type))
			sim.KillParticle(i);
	}
}

void Element_STKM::ChooseElement(Simulation &sim, StickmanRecord &record, int id)
{
	if (id == PT_PLSM && record.hasRocketBoots)
		return;
	if (id == PT_NUM || Carriable(sim, record, id))
		record.element = id;
	if (IsLightning(id))
		record.element = PT_LIGH;
}

// The renderer draws the figure from the stickman's record, not a pixel.
int Element_STKM::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	pixelMode = PSPEC_STICKMAN;
	cola = colr = colg = colb = 0;
	return 1;
}

namespace
{
// A point of a leg at rest: its previous position is its current one.
void PlaceLegPoint(StickmanRecord &record, int point, float x, float y)
{
	record.legPoints[point] = x;
	record.legPoints[point + 1] = y;
	record.legPoints[point + 2] = x;
	record.legPoints[point + 3] = y;
}
} // namespace

void Element_STKM::SetUpLegs(Simulation &sim, StickmanRecord &record, int i)
{
	// Knees 6 pixels below the head and feet 12, the feet 6 pixels apart.
	const float x = float(PixelOf(sim.parts[i].x));
	const float y = float(PixelOf(sim.parts[i].y));
	PlaceLegPoint(record, KNEE_1, x - 1, y + 6);
	PlaceLegPoint(record, FOOT_1, x - 3, y + 12);
	PlaceLegPoint(record, KNEE_2, x + 1, y + 6);
	PlaceLegPoint(record, FOOT_2, x + 3, y + 12);
	for (float &acceleration : record.legAccelerations)
		acceleration = 0.0f;
	record.command = 0;
	record.previousCommand = 0;
	record.framesSinceShot = 0;
}
