# Not GNUInstallDirs: the game finds its assets by going from bin to share/tidytown.
install(TARGETS tidytown DESTINATION bin)
install(DIRECTORY Resources ${assets}/fonts DESTINATION share/tidytown)
install(FILES host/desktop/tidytown.desktop DESTINATION share/applications)
install(FILES Resources/shell/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tidytown.png)

# The fonts may only be passed on with their notices. Without one the game still builds, but does not install.
set(TEXT_FONT_NOTICE /usr/share/doc/fonts-sil-andika/copyright CACHE FILEPATH "The licence notice of Andika")
set(DIGIT_FONT_NOTICE /usr/share/doc/fonts-dseg/copyright CACHE FILEPATH "The licence notice of DSEG")
install(FILES ${TEXT_FONT_NOTICE} DESTINATION share/doc/tidytown RENAME Andika-licence.txt)
install(FILES ${DIGIT_FONT_NOTICE} DESTINATION share/doc/tidytown RENAME DSEG-licence.txt)
