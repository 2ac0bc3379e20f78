// Text conversion at the file boundary: UTF-8 inside the program, Windows-1252 in the files.
#ifndef ZOLT_MODEL_CODIFICACION_H
#define ZOLT_MODEL_CODIFICACION_H

#include <cstddef>
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool es_utf8_valido(std::string_view bytes);

// A text read from a file: bytes that are valid UTF-8 and not plain ASCII are taken as UTF-8,
// anything else as Windows-1252. The result is always valid UTF-8.
std::string texto_desde_archivo(std::string_view bytes);

// The bytes to store for a text, at most `maximo` of them. Windows-1252 when every character
// has a byte there and those bytes would not read back as UTF-8; UTF-8 otherwise. A longer text
// is cut at a character boundary, so texto_desde_archivo always gives back a prefix of it.
// Bytes of the text that are not UTF-8 count as Windows-1252 characters.
std::string texto_para_archivo(std::string_view texto, size_t maximo = std::string::npos);

// The longest prefix of at most `maximo` bytes that does not split a UTF-8 character.
std::string cortar_utf8(std::string_view texto, size_t maximo);

// The prefix of at most n characters (code points) of a UTF-8 text.
std::string cortar_caracteres(std::string_view texto, size_t n);

#endif
