# The built-in font is kept as text art under assets/font. A small host program packs it
# into the tables the graphics library draws with, and refuses art of the wrong widths.
set(QZ_FONT_ART_DIR ${PROJECT_SOURCE_DIR}/assets/font)
file(GLOB QZ_FONT_ART CONFIGURE_DEPENDS ${QZ_FONT_ART_DIR}/*.txt)
list(SORT QZ_FONT_ART)

add_executable(qz_packfont ${PROJECT_SOURCE_DIR}/scripts/font/PackFont.cpp
                           ${PROJECT_SOURCE_DIR}/src/graphics/FontArt.cpp)
target_include_directories(qz_packfont PRIVATE ${PROJECT_SOURCE_DIR}/src)

set(QZ_FONT_DATA ${CMAKE_CURRENT_BINARY_DIR}/generated/graphics/FontData.cpp)
add_custom_command(
	OUTPUT ${QZ_FONT_DATA}
	COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/graphics
	COMMAND qz_packfont ${QZ_FONT_DATA} ${QZ_FONT_ART}
	DEPENDS qz_packfont ${QZ_FONT_ART}
	COMMENT "Packing the font art"
	VERBATIM)
target_sources(qz_graphics PRIVATE ${QZ_FONT_DATA})

# Draws every glyph, every icon and a paragraph into a picture for looking at the art;
# a tool for whoever draws the font, not part of the game.
add_executable(qz_fontsheet ${PROJECT_SOURCE_DIR}/scripts/font/FontSheet.cpp)
target_link_libraries(qz_fontsheet PRIVATE qz_graphics)
