// The program folder every window of the tests starts from: a written options file and both
// language files, made once by the test entry.
#ifndef ZOLT_TESTS_CARPETA_PRUEBA_H
#define ZOLT_TESTS_CARPETA_PRUEBA_H

#include <string>

// Ends with "/".
const std::string& carpeta_programa_de_prueba();

#endif
