// The checks a list read from a file must pass before its ids become pointers.
#ifndef ZOLT_MODEL_COMPROBACION_H
#define ZOLT_MODEL_COMPROBACION_H

#include <cstdint>
#include <span>

#include "model/elementos.h"

// One place for documents and macro blocks. Ids 0 .. k-1 stand for the entries of a macro's
// initial list, of the kinds given (none for a document); every other id names the first record
// of the list carrying it. 1 when every record carries an id of k or more, every required
// reference is present, every reference has the kind its use needs and stands earlier in the
// list (colour sources and button entries may stand anywhere), each part names its own owner,
// intersection codes match their curves, and calculations and functions pass the whole-record
// check; 0 otherwise. On the way it clears colour sources that are not numbers (never a refusal)
// and sets each calculation's and function's measure count from its first function operand.
int comprobar_lista_leida(elem* cabeza, std::span<const int32_t> clases_entradas);

#endif
