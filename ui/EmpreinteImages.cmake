# Writes SORTIE, a header that names the pictures' generation: a digest of the artwork and of
# the code that draws it (FICHIERS, separated by '|'), so that pixels kept on disk by another
# build are not taken for this one's.
string(REPLACE "|" ";" fichiers "${FICHIERS}")
set(empreintes "")
foreach(fichier IN LISTS fichiers)
    file(SHA256 "${fichier}" empreinte)
    get_filename_component(nom "${fichier}" NAME)
    string(APPEND empreintes "${nom}:${empreinte}\n")
endforeach()
string(SHA256 empreinte "${empreintes}")
set(contenu "#pragma once\n#define LUNESPIRAL_EMPREINTE_IMAGES \"${empreinte}\"\n")
file(WRITE "${SORTIE}" "${contenu}")
