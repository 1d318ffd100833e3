#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Insulation.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/SparkWarming.h"
#include "simulation/elements/UsableElement.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/machines/PPIP.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Electricity itself: a spark stands in the place of the conductor it entered and turns back into it when its life
// runs out.
Element_SPRK::Element_SPRK()
{
	Name = "SPRK";
	Colour = 0xFFFF80;
	MakeElectronic(*this);
	HotAir = 0.001f;
	PhotonReflectWavelengths = 0x00000000;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description =
	    "Electricity. The basis of all electronics in QZB, travels along wires and other conductive elements.";
	Update = &Element_SPRK::update;
	Graphics = &Element_SPRK::graphics;
}

namespace
{
constexpr float roomTemperature = R_TEMP + 273.15f;
constexpr float semiconductorHeat = 473.0f; // what a metal spark heats NTCT and PTCT to
constexpr float semiconductorThreshold = 373.0f;
// Bits of a spark's tmp: a spark with the first leaves noble gas alone, neither sparking
// nor ionising it; the plasma of gas ionised while hotter than hotIonisation is marked
// with the second, the mark fusion plasma bears, and lights no hydrogen or oxygen.
constexpr int sparesNobleGas = 0x1;
constexpr int hotPlasma = 0x4;
constexpr float hotIonisation = 5273.15f;

// The state a conductor rests in after carrying a spark, by what it is.
int RestAfterSpark(int type)
{
	switch (type) {
	case PT_WATR:
		return 64;
	case PT_SLTW:
		return 54;
	case PT_SWCH:
		return 14;
	default:
		return 4;
	}
}

bool CoolsAfterSpark(int type)
{
	return type == PT_WATR || type == PT_SLTW || type == PT_PSCN || type == PT_NSCN || type == PT_ETRD ||
	       type == PT_INWR;
}

// The spark's life is over: it becomes its conductor again, resting.
void EndSpark(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if (CoolsAfterSpark(self.ctype))
		self.temp = roomTemperature;
	int type = PT_METL;
	if (IsUsableElement(sim, self.ctype))
		type = self.ctype;
	self.life = RestAfterSpark(type);
	self.ctype = 0;
	sim.ChangeParticleType(i, x, y, type);
}

// A spark about to die in an electrode jumps to the nearest idle one as a plasma arc.
// True when it did, and the spark then stands in an electrode no more.
bool ArcToElectrode(Simulation &sim, int i, int x, int y)
{
	const int j = Element_ETRD::NearestIdleElectrode(sim, i);
	if (j < 0 || Insulated(sim, i, j))
		return false;
	Particle &self = sim.parts[i];
	Particle &target = sim.parts[j];
	const int tx = PixelOf(target.x), ty = PixelOf(target.y);
	sim.DrawThinLine(x, y, tx, ty, PT_PLSM);
	self.life = 20;
	if (Retype(sim, i, x, y, PT_ETRD))
		self.ctype = 0;
	if (Retype(sim, j, tx, ty, PT_SPRK)) {
		target.life = 9;
		target.ctype = PT_ETRD;
	}
	return true;
}

// A spark in noble gas ionises it into plasma.
void IoniseNobleGas(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	self.life = Random() % 150 + 50;
	if (Retype(sim, i, x, y, PT_PLSM)) {
		self.ctype = PT_NBLE;
		if (self.temp > hotIonisation)
			self.tmp |= hotPlasma;
		self.temp = 3500.0f;
	}
	sim.pressure[y / CELL][x / CELL] += 1.0f;
}

// A spark in iron splits the water around it into oxygen and hydrogen.
void Electrolyse(Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		const int type = TypeOf(entry);
		if (type != PT_WATR && type != PT_DSTW && type != PT_SLTW)
			continue;
		const int r = Random() % 100;
		if (r == 0)
			sim.ChangeParticleType(SlotOf(entry), x + dx, y + dy, PT_O2);
		else if (r < 3)
			sim.ChangeParticleType(SlotOf(entry), x + dx, y + dy, PT_H2);
	}
}

// Pressure in a Tesla coil's cell is eased toward 0 by each bolt it throws.
void EasePressure(float &p)
{
	if (p == 0.0f)
		return;
	if (std::abs(p) <= 0.5f)
		p = 0.0f;
	else if (p > 0.0f)
		p -= 0.5f;
	else
		p += 0.5f;
}

// A sparked Tesla coil throws lightning from its open sides; the bigger the coil, the
// rarer and the stronger the bolts.
void ThrowLightning(Simulation &sim, int i, int x, int y)
{
	constexpr int largestCoil = 300;
	Particle &self = sim.parts[i];
	if (self.tmp > largestCoil)
		self.tmp = largestCoil;
	for (auto [dx, dy] : Neighbours<1>) {
		if (sim.pmap[y + dy][x + dx] || self.tmp <= 4 || Random() % (self.tmp * self.tmp / 20 + 6) != 0)
			continue;
		const int bolt = sim.CreateParticle(PLACE_PLAIN, x + 2 * dx, y + 2 * dy, PT_LIGH);
		if (bolt < 0)
			continue;
		Particle &lightning = sim.parts[bolt];
		lightning.life = self.tmp / 7 + Random() % (self.tmp / 15 + 2);
		if (self.life > 60)
			self.life = 60;
		lightning.tmp2 = 1;
		lightning.temp = float(lightning.life * self.tmp * 0.4);
		lightning.tmp = int(std::atan2(-dy, dx) * 114.59155902616465);
		self.temp = float((self.temp - 0.2 * self.temp) - 2 * self.tmp);
		EasePressure(sim.pressure[y / CELL][x / CELL]);
	}
}

// What the conductor the spark stands in does while it is sparked. Returns the sender
// the neighbours see: an electrode that has just arced sends as nothing.
int WorkInConductor(Simulation &sim, int i, int x, int y, Particle *parts, ParticleMap &pmap)
{
	Particle &self = sim.parts[i];
	switch (self.ctype) {
	case PT_NTCT:
	case PT_PTCT:
		Element_NTCT::update(sim, i, x, y, 0, 0, parts, pmap);
		break;
	case PT_ETRD:
		if (self.life == 1 && ArcToElectrode(sim, i, x, y))
			return 0;
		break;
	case PT_NBLE:
		if (self.life == 1 && !(self.tmp & sparesNobleGas))
			IoniseNobleGas(sim, i, x, y);
		break;
	case PT_IRON:
		Electrolyse(sim, x, y);
		break;
	case PT_TESC:
		ThrowLightning(sim, i, x, y);
		break;
	case PT_TUNG:
		if (self.temp < 3595.0f)
			self.temp += float(Random() % 20 - 4);
		break;
	default:
		break;
	}
	return self.ctype;
}

// One neighbour of the 5 x 5 square around a spark: the element the spark stands in
// (the sender), the neighbour's map entry and its offset.
struct Contact
{
	Simulation &sim;
	int i, x, y;
	int sender;
	int dx, dy;
	int slot, type;

	Particle &Self() const { return sim.parts[i]; }
	Particle &Other() const { return sim.parts[slot]; }
	int Life() const { return sim.parts[i].life; } // read afresh: earlier neighbours may change it
	bool Insulated() const { return ::Insulated(sim, i, slot); }
	bool ChangeOther(int t) const { return Retype(sim, slot, x + dx, y + dy, t); }
};

// The conductor takes the spark.
void Spark(const Contact &c)
{
	Particle &other = c.Other();
	if (other.life != 0)
		return;
	const int sl = c.Life();
	if (sl <= 3) {
		other.life = 4;
		other.ctype = c.type;
		if (c.ChangeOther(PT_SPRK) && other.temp < SPARK_WARMING_LIMIT && !c.sim.legacyHeat && WarmsWhenSparked(c.type))
			other.temp += 10.0f;
	} else if (c.sender == PT_ETRD && sl == 5) {
		// The end of an arc hands its spark on early and rests.
		Particle &self = c.Self();
		if (Retype(c.sim, c.i, c.x, c.y, PT_ETRD)) {
			self.ctype = 0;
			self.life = 20;
		}
		other.life = 4;
		other.ctype = c.type;
		c.ChangeOther(PT_SPRK);
	}
}

// Water and salt water carry a spark for longer and only at its last two frames.
void Conduct(const Contact &c)
{
	if (c.type != PT_WATR && c.type != PT_SLTW) {
		Spark(c);
		return;
	}
	Particle &other = c.Other();
	if (other.life == 0 && c.Life() < 3 && c.ChangeOther(PT_SPRK)) {
		other.ctype = c.type;
		other.life = c.type == PT_WATR ? 6 : 5;
	}
}

// A PSCN spark lights a whole body of instant conductor at once.
void Flood(const Contact &c)
{
	if (c.Other().life == 0 && c.Life() <= 3)
		c.sim.FloodSparkConductor(c.x + c.dx, c.y + c.dy, PT_SPRK, PT_INST);
}

bool IsSilicon(int type)
{
	return type == PT_PSCN || type == PT_NSCN;
}

// A semiconductor that needs heat (NTCT) or cold (PTCT) against a threshold temperature.
bool OpenAt(int type, float temp)
{
	return type == PT_NTCT ? temp > semiconductorThreshold : temp < semiconductorThreshold;
}

// What any sender does to a receiver that has no rule with that sender.
void GeneralRules(const Contact &c)
{
	const int ct = c.sender;
	const Particle &other = c.Other();
	switch (c.type) {
	case PT_NBLE:
		if (!(c.Self().tmp & sparesNobleGas))
			Spark(c);
		return;
	case PT_INST:
		if (ct == PT_PSCN)
			Flood(c);
		return;
	case PT_QRTZ:
		if ((ct == PT_METL || IsSilicon(ct) || ct == PT_QRTZ) &&
		    (other.temp < 173.15f || c.sim.pressure[(c.y + c.dy) / CELL][(c.x + c.dx) / CELL] > 8.0f))
			Spark(c);
		return;
	case PT_INWR:
		if (IsSilicon(ct))
			Spark(c);
		return;
	case PT_NTCT:
	case PT_PTCT:
		if (ct == PT_NSCN || (ct == PT_PSCN && OpenAt(c.type, other.temp)))
			Spark(c);
		return;
	case PT_PSCN:
		if (ct != PT_NSCN)
			Spark(c);
		return;
	default:
		Conduct(c);
		return;
	}
}

// Which receivers a spark may pass into, by the pair of elements.
void ConductionRules(const Contact &c)
{
	const int ct = c.sender, rt = c.type;
	if (!(c.sim.elements[rt].Properties & PROP_CONDUCTS) && rt != PT_INST && rt != PT_QRTZ)
		return;
	// The corners of the square are out of reach except for switches.
	if (std::abs(c.dx) + std::abs(c.dy) == 4 && ct != PT_SWCH && rt != PT_SWCH)
		return;
	if (rt == ct && rt != PT_INST && rt != PT_QRTZ) {
		Conduct(c);
		return;
	}
	switch (ct) {
	case PT_ETRD:
		if (rt == PT_METL || rt == PT_BMTL || rt == PT_BRMT || rt == PT_RBDM || rt == PT_LRBD || rt == PT_PSCN)
			Conduct(c);
		else if (rt == PT_NSCN)
			Spark(c);
		return;
	case PT_NTCT:
	case PT_PTCT:
		if (rt == PT_PSCN || (rt == PT_NSCN && OpenAt(ct, c.Self().temp)))
			Spark(c);
		return;
	case PT_INWR:
		if (IsSilicon(rt))
			Conduct(c);
		return;
	case PT_INST:
		if (rt == PT_NSCN)
			Spark(c);
		return;
	case PT_SWCH:
		if (IsSilicon(rt) || rt == PT_WATR || rt == PT_SLTW || rt == PT_NTCT || rt == PT_PTCT || rt == PT_INWR)
			return;
		GeneralRules(c);
		return;
	default:
		GeneralRules(c);
		return;
	}
}

// Devices that a PSCN spark switches on and an NSCN spark switches off.
void SwitchDevice(const Contact &c)
{
	if (c.Life() > 3)
		return;
	Particle &other = c.Other();
	if (c.sender == PT_PSCN)
		other.life = 10;
	else if (c.sender == PT_NSCN && other.life > 9)
		other.life = 9;
}

void TriggerPulse(const Contact &c)
{
	Particle &other = c.Other();
	const int sl = c.Life();
	if (other.life != 0 || sl < 1 || sl > 3)
		return;
	constexpr int brightestFlash = 40;
	c.sim.empTriggerCount++;
	c.sim.empFlash = std::min(c.sim.empFlash + 3, brightestFlash);
	other.life = 220;
}

// A spark touching a receiver: the receiver's own rules first, then, where they let the
// spark through, the conduction rules.
void Touch(const Contact &c)
{
	const int ct = c.sender;
	Particle &other = c.Other();
	switch (c.type) {
	case PT_INWR:
	case PT_NTCT:
	case PT_PTCT:
		if (c.Insulated())
			return;
		if (ct == PT_METL && c.Life() <= 3) {
			other.temp = semiconductorHeat;
			if (c.type != PT_INWR)
				return;
		}
		ConductionRules(c);
		return;
	case PT_SWCH:
		if (c.Insulated())
			return;
		if (c.Life() <= 3) {
			if (ct == PT_PSCN && other.life < 10)
				other.life = 10;
			else if (ct == PT_NSCN) {
				other.ctype = 0;
				other.life = 9;
			}
		}
		ConductionRules(c);
		return;
	case PT_LCRY:
		if (std::abs(c.dx) <= 1 && std::abs(c.dy) <= 1 && c.Life() <= 3) {
			if (ct == PT_PSCN && other.tmp == 0)
				other.tmp = 2;
			else if (ct == PT_NSCN && other.tmp == 3)
				other.tmp = 1;
		}
		return;
	case PT_SPRK:
		// Both only read; the spark's own life is the cheaper to ask.
		if (c.Life() > 3 || c.Insulated())
			return;
		if (other.ctype == PT_SWCH && ct == PT_NSCN) {
			if (c.ChangeOther(PT_SWCH)) {
				other.ctype = 0;
				other.life = 9;
			}
		} else if ((other.ctype == PT_PTCT || other.ctype == PT_NTCT) && ct == PT_METL)
			other.temp = semiconductorHeat;
		return;
	case PT_HSWC:
	case PT_PUMP:
	case PT_PBCN:
	case PT_GPMP:
		SwitchDevice(c);
		return;
	case PT_EMP:
		TriggerPulse(c);
		return;
	case PT_PPIP:
		if (c.Life() == 3 && !c.Insulated() && (IsSilicon(ct) || ct == PT_INST))
			Element_PPIP::SpreadTrigger(c.sim, c.x + c.dx, c.y + c.dy, ct);
		return;
	default:
		if (!c.Insulated())
			ConductionRules(c);
		return;
	}
}
} // namespace

int Element_SPRK::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	Element_FIRE::update(sim, i, x, y, surroundSpace, nt, parts, pmap);
	Particle &self = parts[i];
	if (self.life <= 0) {
		EndSpark(sim, i, x, y);
		return 0;
	}
	if (self.ctype == PT_SPRK) {
		sim.KillParticle(i);
		return 1;
	}
	const int sender = WorkInConductor(sim, i, x, y, parts, pmap);
	// A spark that turned into a disabled element is gone, and touches nothing more.
	if (!self.type)
		return 1;
	// Each neighbour is read as the scan comes to it, since touching one may change the next; written out, every
	// offset is a constant and each read a single load.
	const MapAround around(pmap, x, y);
#pragma GCC unroll 24
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = around(dx, dy);
		if (!entry)
			continue;
		Touch(Contact{sim, i, x, y, sender, dx, dy, SlotOf(entry), TypeOf(entry)});
		if (!self.type)
			return 1;
	}
	return 0;
}

int Element_SPRK::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg,
                           int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 60;
	firer = colr / 2;
	fireg = colg / 2;
	fireb = colb / 2;
	pixelMode |= FIRE_SOFT;
	return 1;
}
