#!/usr/bin/env bash
# Runs the code blocks of a Markdown file, so that the README's examples keep working. The first
# word of a block's info string says how it runs:
#   ```sh          the block is a bash script (stops at the first failing command), run from a
#                  scratch folder that looks like the source tree: its files and folders linked
#                  in, build/ a folder of its own where build/<preset>/princess is the game under
#                  test; so a command's build/... files stay in the scratch folder
#   ```scn         a scenario, played headless by the game under test on a fresh data folder
# and a second word `no-run` (```sh no-run) skips the block knowingly: a long-running command,
# one that installs or one that needs the network. A block of any other kind, or with no info
# string, fails: say how it runs, or mark it no-run.
# Every failing block is named as FILE:LINE (the line of its opening fence) with what went wrong;
# the last line sums up. Exit 0 when every block ran, 1 when any failed.
# Usage: tools/check-readme.sh PRINCESS [FILE]      (FILE: the README beside this folder)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "${1:?usage: tools/check-readme.sh PRINCESS [FILE]}")"
file="$(realpath "${2:-$root/README.md}")"
[ -x "$exe" ] || { echo "check-readme: $exe is not a program"; exit 1; }
[ -r "$file" ] || { echo "check-readme: $file cannot be read"; exit 1; }
name="$(basename "$file")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
work="$scratch/tree"
mkdir -p "$work/build"
for entry in "$root"/* "$root"/.[!.]*; do
  [ -e "$entry" ] || continue
  case "$(basename "$entry")" in build | .git) continue ;; esac
  ln -s "$entry" "$work/$(basename "$entry")"
done
for preset in debug release asan tsan; do
  mkdir -p "$work/build/$preset"
  ln -s "$exe" "$work/build/$preset/princess"
done

ran=0
skipped=0
failed=()
# fail LINE WHAT [OUTPUT]: names the block and shows the end of what it printed.
fail() {
  echo "$name:$1: $2"
  [ -n "${3:-}" ] && tail -n 20 <<<"$3" | sed 's/^/    /'
  failed+=("$1")
}
# run_block LINE INFO BODY
run_block() {
  local line=$1 info=$2 body=$3 kind mark output
  read -r kind mark _ <<<"$info"
  if [ "${mark:-}" = "no-run" ]; then
    skipped=$((skipped + 1))
    return
  fi
  case "$kind" in
    sh)
      printf 'set -e\n%s' "$body" >"$scratch/block-$line.sh"
      if output="$(cd "$work" && bash "$scratch/block-$line.sh" 2>&1)"; then
        ran=$((ran + 1))
      else
        fail "$line" "the sh block failed (exit $?)" "$output"
      fi
      ;;
    scn)
      printf '%s' "$body" >"$scratch/block-$line.scn"
      if output="$(cd "$work" && "$exe" --headless --scenario "$scratch/block-$line.scn" \
        --data-dir "$scratch/data-$line" --fresh 2>&1)"; then
        ran=$((ran + 1))
      else
        fail "$line" "the scenario block failed (exit $?)" "$output"
      fi
      ;;
    "")
      fail "$line" "a block without an info string: give it sh or scn, or mark it no-run (\`\`\`sh no-run)"
      ;;
    *)
      fail "$line" "a block of kind '$kind' cannot run: give it sh or scn, or mark it no-run (\`\`\`$kind no-run)"
      ;;
  esac
}

number=0
open=0
while IFS= read -r text || [ -n "$text" ]; do
  number=$((number + 1))
  if [ $open = 0 ]; then
    if [[ "$text" =~ ^\`\`\`(.*)$ ]]; then
      open=$number
      info="${BASH_REMATCH[1]}"
      body=""
    fi
  elif [[ "$text" =~ ^\`\`\`[[:space:]]*$ ]]; then
    run_block "$open" "$info" "$body"
    open=0
  else
    body+="$text"$'\n'
  fi
done <"$file"
[ $open = 0 ] || fail "$open" "the block is never closed"

if [ ${#failed[@]} -gt 0 ]; then
  echo "check-readme: $name: failed blocks at lines ${failed[*]}, $ran ran, $skipped marked no-run"
  exit 1
fi
echo "check-readme: $name: every block ran ($ran ran, $skipped marked no-run)"
