# Shared by the scripts: the project root and the configure-and-build step.
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construir_objetivo() { # carpeta, objetivo, opciones de cmake...: only that target and what it needs
  local dir="$1" objetivo="$2"; shift 2
  local lanzador=()
  # Checkouts of the same tree share compiled objects: paths are hashed relative to the root.
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$raiz" CCACHE_NOHASHDIR=1
    lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$raiz" -B "$raiz/$dir" -G Ninja "${lanzador[@]}" "$@" >/dev/null
  cmake --build "$raiz/$dir" --parallel "${ZOLT_JOBS:-$(nproc)}" --target "$objetivo"
}
construir() { # carpeta, opciones de cmake...
  local dir="$1"; shift
  construir_objetivo "$dir" all "$@"
}
