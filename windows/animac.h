// The animation bar. Not built yet: it keeps the element the animation tool hands it and counts
// the refills of its list.
#ifndef ZOLT_WINDOWS_ANIMAC_H
#define ZOLT_WINDOWS_ANIMAC_H

struct elem;

class TV_animac {
 public:
  void RellenarLista() { ++rellenos; }

  elem* elemento_actual = nullptr;
  int rellenos = 0;
};

#endif
