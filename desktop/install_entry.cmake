# Run by `cmake --install`: writes the desktop entry with the executable's installed path, which is known only
# now (the prefix may be given at install time). Expects TICKORA_DESKTOP_TEMPLATE, TICKORA_BINDIR and
# TICKORA_DATADIR (as GNUInstallDirs spells them).
if(IS_ABSOLUTE "${TICKORA_BINDIR}")
    set(TICKORA_EXECUTABLE "${TICKORA_BINDIR}/tickorax")
else()
    set(TICKORA_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${TICKORA_BINDIR}/tickorax")
endif()
if(IS_ABSOLUTE "${TICKORA_DATADIR}")
    set(entry "$ENV{DESTDIR}${TICKORA_DATADIR}/applications/tickora.desktop")
else()
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TICKORA_DATADIR}/applications/tickora.desktop")
endif()

# The Exec key takes a command line: a path with blanks or other reserved characters is quoted, and inside
# the quotes '"', '`', '$' and '\' are escaped, each escape written once more for the file's own string rules.
set(exec "${TICKORA_EXECUTABLE}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[^A-Za-z0-9/._+%-]")
    string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\\\"" exec "${exec}")
    string(REPLACE "`" "\\\\`" exec "${exec}")
    string(REPLACE "$" "\\\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
set(TICKORA_EXEC_LINE "${exec}")

message(STATUS "Installing: ${entry}")
configure_file("${TICKORA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
