/*
 * Builds the built-in element records in id order, so that a record's index in the vector is its
 * element id.
 */
#include "simulation/elements/ElementClasses.h"

#include <iterator>

namespace
{
#define QZ_LISTED_ID(id, shortName, className, declaration) id,
constexpr int listedIds[] = {QZ_ELEMENTS(QZ_LISTED_ID)};
#undef QZ_LISTED_ID

constexpr bool ListedInIdOrder()
{
	for (int i = 0; i < int(std::size(listedIds)); i++)
		if (listedIds[i] != i)
			return false;
	return true;
}
// A gap, duplicate or swapped entry in the list stops the build here.
static_assert(std::size(listedIds) == BUILTIN_ELEMENT_COUNT && ListedInIdOrder());

template<class ElementClass> Element BuiltRecord(const char *identifier)
{
	// Keeps only the base part: the fields set by the constructor stay, the derived type is
	// dropped.
	Element record = ElementClass();
	record.Identifier = identifier;
	return record;
}
} // namespace

std::vector<Element> BuildElementList()
{
	std::vector<Element> list;
	list.reserve(BUILTIN_ELEMENT_COUNT);
#define QZ_BUILD_ELEMENT(id, shortName, className, declaration)                                                        \
	list.push_back(BuiltRecord<Element_##className>("DEFAULT_PT_" #shortName));
	QZ_ELEMENTS(QZ_BUILD_ELEMENT)
#undef QZ_BUILD_ELEMENT
	return list;
}
