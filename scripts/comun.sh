# Shared by the scripts: the project root and the configure-and-build step.
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construir_objetivo() { # carpeta, objetivo, opciones de cmake...: only that target and what it needs
  local dir="$1" objetivo="$2"; shift 2
  cmake -S "$raiz" -B "$raiz/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$raiz/$dir" --parallel "$(nproc)" --target "$objetivo"
}
construir() { # carpeta, opciones de cmake...
  local dir="$1"; shift
  construir_objetivo "$dir" all "$@"
}
