# The programs look for their assets in share/tidytown, beside them or one folder up.
set(assets ${PROJECT_BINARY_DIR}/share/tidytown)
file(MAKE_DIRECTORY ${assets}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources ${assets}/Resources SYMBOLIC)

# The fonts come from their packages, under the names that the game asks for.
set(font_folders /usr/share/fonts /usr/local/share/fonts)
set(font_subfolders truetype/andika truetype/dseg TTF)
find_file(TEXT_FONT Andika-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
find_file(DIGIT_FONT DSEG7Classic-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
configure_file(${TEXT_FONT} ${assets}/fonts/BRITANIC.ttf COPYONLY)
configure_file(${DIGIT_FONT} ${assets}/fonts/digital-7.ttf COPYONLY)
