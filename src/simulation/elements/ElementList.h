/*
 * Holds the table of built-in elements as one macro list, so that everything derived from it stays
 * in step. QZ_ELEMENTS takes the name of another macro and calls it once per row with the row's
 * four columns; the caller decides what a row turns into. Here the list is expanded once, into the
 * PT_ constants that the element code compares particle types with and indexes element records by.
 * The ids run from 0 to 185 without a gap, which is what lets an id double as an index into the
 * vector that BuildElementList returns. A new row therefore has to agree with
 * BUILTIN_ELEMENT_COUNT, which is written by hand and not derived from the rows.
 */
#pragma once

#include <vector>

// Every built-in element: its id, the short name of its identifier ("DEFAULT_PT_" +
// short name) and its class (Element_ + class name). The order is the id order; saves
// and scripts name elements by these ids and identifiers, so the list never changes.
//
// The last column says where the class is declared: Plain classes are declared from
// this list in ElementClasses.h; an element whose routines other code calls has a
// header of its own (Own), which ElementClasses.h includes.
#define QZ_ELEMENTS(X)                                                                                                 \
	X(0, NONE, NONE, Own)                                                                                              \
	X(1, DUST, DUST, Plain)                                                                                            \
	X(2, WATR, WATR, Plain)                                                                                            \
	X(3, OIL, OIL, Plain)                                                                                              \
	X(4, FIRE, FIRE, Plain)                                                                                            \
	X(5, STNE, STNE, Plain)                                                                                            \
	X(6, LAVA, LAVA, Plain)                                                                                            \
	X(7, GUNP, GUNP, Plain)                                                                                            \
	X(8, NITR, NITR, Plain)                                                                                            \
	X(9, CLNE, CLNE, Plain)                                                                                            \
	X(10, GAS, GAS, Plain)                                                                                             \
	X(11, PLEX, PLEX, Plain)                                                                                           \
	X(12, GOO, GOO, Plain)                                                                                             \
	X(13, ICEI, ICEI, Plain)                                                                                           \
	X(14, METL, METL, Plain)                                                                                           \
	X(15, SPRK, SPRK, Plain)                                                                                           \
	X(16, SNOW, SNOW, Plain)                                                                                           \
	X(17, WOOD, WOOD, Plain)                                                                                           \
	X(18, NEUT, NEUT, Own)                                                                                             \
	X(19, PLUT, PLUT, Plain)                                                                                           \
	X(20, PLNT, PLNT, Plain)                                                                                           \
	X(21, ACID, ACID, Plain)                                                                                           \
	X(22, VOID, VOID, Plain)                                                                                           \
	X(23, WTRV, WTRV, Plain)                                                                                           \
	X(24, CNCT, CNCT, Plain)                                                                                           \
	X(25, DSTW, DSTW, Plain)                                                                                           \
	X(26, SALT, SALT, Plain)                                                                                           \
	X(27, SLTW, SLTW, Plain)                                                                                           \
	X(28, DMND, DMND, Plain)                                                                                           \
	X(29, BMTL, BMTL, Plain)                                                                                           \
	X(30, BRMT, BRMT, Plain)                                                                                           \
	X(31, PHOT, PHOT, Plain)                                                                                           \
	X(32, URAN, URAN, Plain)                                                                                           \
	X(33, WAX, WAX, Plain)                                                                                             \
	X(34, MWAX, MWAX, Plain)                                                                                           \
	X(35, PSCN, PSCN, Plain)                                                                                           \
	X(36, NSCN, NSCN, Plain)                                                                                           \
	X(37, LNTG, LNTG, Plain)                                                                                           \
	X(38, INSL, INSL, Plain)                                                                                           \
	X(39, BHOL, BHOL, Plain)                                                                                           \
	X(40, WHOL, WHOL, Plain)                                                                                           \
	X(41, RBDM, RBDM, Plain)                                                                                           \
	X(42, LRBD, LRBD, Plain)                                                                                           \
	X(43, NTCT, NTCT, Plain)                                                                                           \
	X(44, SAND, SAND, Plain)                                                                                           \
	X(45, GLAS, GLAS, Plain)                                                                                           \
	X(46, PTCT, PTCT, Plain)                                                                                           \
	X(47, BGLA, BGLA, Plain)                                                                                           \
	X(48, THDR, THDR, Plain)                                                                                           \
	X(49, PLSM, PLSM, Plain)                                                                                           \
	X(50, ETRD, ETRD, Own)                                                                                             \
	X(51, NICE, NICE, Plain)                                                                                           \
	X(52, NBLE, NBLE, Plain)                                                                                           \
	X(53, BTRY, BTRY, Plain)                                                                                           \
	X(54, LCRY, LCRY, Plain)                                                                                           \
	X(55, STKM, STKM, Own)                                                                                             \
	X(56, SWCH, SWCH, Plain)                                                                                           \
	X(57, SMKE, SMKE, Plain)                                                                                           \
	X(58, DESL, DESL, Plain)                                                                                           \
	X(59, COAL, COAL, Plain)                                                                                           \
	X(60, LO2, LO2, Plain)                                                                                             \
	X(61, O2, O2, Plain)                                                                                               \
	X(62, INWR, INWR, Plain)                                                                                           \
	X(63, YEST, YEST, Plain)                                                                                           \
	X(64, DYST, DYST, Plain)                                                                                           \
	X(65, THRM, THRM, Plain)                                                                                           \
	X(66, GLOW, GLOW, Plain)                                                                                           \
	X(67, BRCK, BRCK, Plain)                                                                                           \
	X(68, HFLM, CFLM, Plain)                                                                                           \
	X(69, FIRW, FIRW, Plain)                                                                                           \
	X(70, FUSE, FUSE, Plain)                                                                                           \
	X(71, FSEP, FSEP, Plain)                                                                                           \
	X(72, AMTR, AMTR, Plain)                                                                                           \
	X(73, BCOL, BCOL, Plain)                                                                                           \
	X(74, PCLN, PCLN, Plain)                                                                                           \
	X(75, HSWC, HSWC, Plain)                                                                                           \
	X(76, IRON, IRON, Plain)                                                                                           \
	X(77, MORT, MORT, Plain)                                                                                           \
	X(78, LIFE, LIFE, Plain)                                                                                           \
	X(79, DLAY, DLAY, Plain)                                                                                           \
	X(80, CO2, CO2, Plain)                                                                                             \
	X(81, DRIC, DRIC, Plain)                                                                                           \
	X(82, CBNW, CBNW, Plain)                                                                                           \
	X(83, STOR, STOR, Plain)                                                                                           \
	X(84, PVOD, PVOD, Plain)                                                                                           \
	X(85, CONV, CONV, Plain)                                                                                           \
	X(86, CAUS, CAUS, Plain)                                                                                           \
	X(87, LIGH, LIGH, Plain)                                                                                           \
	X(88, TESC, TESC, Plain)                                                                                           \
	X(89, DEST, DEST, Plain)                                                                                           \
	X(90, SPNG, SPNG, Plain)                                                                                           \
	X(91, RIME, RIME, Plain)                                                                                           \
	X(92, FOG, FOG, Plain)                                                                                             \
	X(93, BCLN, BCLN, Plain)                                                                                           \
	X(94, LOVE, LOVE, Own)                                                                                             \
	X(95, DEUT, DEUT, Plain)                                                                                           \
	X(96, WARP, WARP, Plain)                                                                                           \
	X(97, PUMP, PUMP, Plain)                                                                                           \
	X(98, FWRK, FWRK, Plain)                                                                                           \
	X(99, PIPE, PIPE, Own)                                                                                             \
	X(100, FRZZ, FRZZ, Plain)                                                                                          \
	X(101, FRZW, FRZW, Plain)                                                                                          \
	X(102, GRAV, GRAV, Plain)                                                                                          \
	X(103, BIZR, BIZR, Plain)                                                                                          \
	X(104, BIZRG, BIZRG, Plain)                                                                                        \
	X(105, BIZRS, BIZRS, Plain)                                                                                        \
	X(106, INST, INST, Plain)                                                                                          \
	X(107, ISOZ, ISOZ, Plain)                                                                                          \
	X(108, ISZS, ISZS, Plain)                                                                                          \
	X(109, PRTI, PRTI, Plain)                                                                                          \
	X(110, PRTO, PRTO, Plain)                                                                                          \
	X(111, PSTE, PSTE, Plain)                                                                                          \
	X(112, PSTS, PSTS, Plain)                                                                                          \
	X(113, ANAR, ANAR, Plain)                                                                                          \
	X(114, VINE, VINE, Plain)                                                                                          \
	X(115, INVIS, INVIS, Plain)                                                                                        \
	X(116, 116, 116, Plain)                                                                                            \
	X(117, SPAWN2, SPAWN2, Plain)                                                                                      \
	X(118, SPAWN, SPAWN, Plain)                                                                                        \
	X(119, SHLD1, SHLD1, Plain)                                                                                        \
	X(120, SHLD2, SHLD2, Plain)                                                                                        \
	X(121, SHLD3, SHLD3, Plain)                                                                                        \
	X(122, SHLD4, SHLD4, Plain)                                                                                        \
	X(123, LOLZ, LOLZ, Own)                                                                                            \
	X(124, WIFI, WIFI, Plain)                                                                                          \
	X(125, FILT, FILT, Own)                                                                                            \
	X(126, ARAY, ARAY, Plain)                                                                                          \
	X(127, BRAY, BRAY, Plain)                                                                                          \
	X(128, STKM2, STKM2, Plain)                                                                                        \
	X(129, BOMB, BOMB, Plain)                                                                                          \
	X(130, C5, C5, Plain)                                                                                              \
	X(131, SING, SING, Plain)                                                                                          \
	X(132, QRTZ, QRTZ, Plain)                                                                                          \
	X(133, PQRT, PQRT, Plain)                                                                                          \
	X(134, EMP, EMP, Own)                                                                                              \
	X(135, BREC, BREC, Plain)                                                                                          \
	X(136, ELEC, ELEC, Plain)                                                                                          \
	X(137, ACEL, ACEL, Plain)                                                                                          \
	X(138, DCEL, DCEL, Plain)                                                                                          \
	X(139, BANG, BANG, Plain)                                                                                          \
	X(140, IGNT, IGNT, Plain)                                                                                          \
	X(141, BOYL, BOYL, Plain)                                                                                          \
	X(142, GEL, GEL, Plain)                                                                                            \
	X(143, TRON, TRON, Plain)                                                                                          \
	X(144, TTAN, TTAN, Plain)                                                                                          \
	X(145, EXOT, EXOT, Plain)                                                                                          \
	X(146, 146, 146, Plain)                                                                                            \
	X(147, EMBR, EMBR, Plain)                                                                                          \
	X(148, H2, H2, Plain)                                                                                              \
	X(149, SOAP, SOAP, Own)                                                                                            \
	X(150, NBHL, NBHL, Plain)                                                                                          \
	X(151, NWHL, NWHL, Plain)                                                                                          \
	X(152, MERC, MERC, Plain)                                                                                          \
	X(153, PBCN, PBCN, Plain)                                                                                          \
	X(154, GPMP, GPMP, Plain)                                                                                          \
	X(155, CLST, CLST, Plain)                                                                                          \
	X(156, WIRE, WIRE, Plain)                                                                                          \
	X(157, GBMB, GBMB, Plain)                                                                                          \
	X(158, FIGH, FIGH, Plain)                                                                                          \
	X(159, FRAY, FRAY, Plain)                                                                                          \
	X(160, RPEL, RPEL, Plain)                                                                                          \
	X(161, PPIP, PPIP, Own)                                                                                            \
	X(162, DTEC, DTEC, Plain)                                                                                          \
	X(163, DMG, DMG, Plain)                                                                                            \
	X(164, TSNS, TSNS, Plain)                                                                                          \
	X(165, VIBR, VIBR, Plain)                                                                                          \
	X(166, BVBR, BVBR, Plain)                                                                                          \
	X(167, CRAY, CRAY, Own)                                                                                            \
	X(168, PSTN, PSTN, Plain)                                                                                          \
	X(169, FRME, FRME, Plain)                                                                                          \
	X(170, GOLD, GOLD, Plain)                                                                                          \
	X(171, TUNG, TUNG, Plain)                                                                                          \
	X(172, PSNS, PSNS, Plain)                                                                                          \
	X(173, PROT, PROT, Own)                                                                                            \
	X(174, VIRS, VIRS, Plain)                                                                                          \
	X(175, VRSS, VRSS, Plain)                                                                                          \
	X(176, VRSG, VRSG, Plain)                                                                                          \
	X(177, GRVT, GRVT, Plain)                                                                                          \
	X(178, DRAY, DRAY, Plain)                                                                                          \
	X(179, CRMC, CRMC, Plain)                                                                                          \
	X(180, HEAC, HEAC, Own)                                                                                            \
	X(181, SAWD, SAWD, Plain)                                                                                          \
	X(182, POLO, POLO, Plain)                                                                                          \
	X(183, RFRG, RFRG, Plain)                                                                                          \
	X(184, RFGL, RFGL, Plain)                                                                                          \
	X(185, LSNS, LSNS, Plain)

// Turns one row into one constant and uses only two of the four columns: the id and the class
// name. The constant follows the class name, not the short name, and the two differ in row 68: it
// gives PT_CFLM = 68, while the element's identifier is DEFAULT_PT_HFLM. A row whose name is a
// number still works, since pasting PT_ and 116 gives the valid name PT_116. Because ## pastes the
// column as written, a macro that happens to share an element's name is not expanded first. The
// semicolon belongs to this macro, as the rows have no separator between them.
#define QZ_ELEMENT_ID(id, shortName, className, declaration) constexpr int PT_##className = id;
// Expands to 186 definitions, from PT_NONE = 0 to PT_LSNS = 185. Namespace-scope constexpr
// variables have internal linkage, so many source files can include this header without clashing
// at link time. Two rows with the same class name would fail to compile as a redefinition, but two
// rows with the same id would compile and give two names to one type, so ids need checking by eye
// when a row is edited. PT_NONE being 0 matters to code such as Retype, which treats type 0 as no
// particle. The helper macro is dropped right after, which leaves its name free for another
// expansion.
QZ_ELEMENTS(QZ_ELEMENT_ID)
#undef QZ_ELEMENT_ID

// Ids 186..255 are free for elements that scripts define.
constexpr int BUILTIN_ELEMENT_COUNT = 186;

// A forward declaration is enough here, because a function may be declared to return a vector of a
// type that is still incomplete. It keeps this header light for code that wants only the PT_
// constants. A file that calls BuildElementList or touches the vector it returns needs the full
// definition of Element first. The vector comes back by value, so the caller owns it and may
// change its records without affecting this table. Since a record's index is its id, inserting,
// removing or sorting entries would make constants such as PT_FIRE, which is 4, point at the wrong
// record.
class Element;

// The records of the built-in elements, element i at index i.
std::vector<Element> BuildElementList();
