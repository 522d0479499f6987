#!/usr/bin/env bash
# scripts/debian-source list: the private deb-src list that each form of the system's apt
# sources gives, built in a scratch root that stands in for the system. Checks the list, that
# apt itself reads it, and that the scratch system's files are byte-for-byte unchanged.
# scripts/debian-source config: the private configuration keeps the scratch system's Acquire
# settings and none of its hooks, directories or languages.
#   debian_source_test.sh <debian-source script> <scratch folder>
set -euo pipefail

script=$1
scratch=$2
failures=0

# A scratch system: os-release, the given sources, and release files in the lists folder for
# the origins named ("URI suite origin" per line).
make_root() {
    local root=$1 releases=$2 uri suite origin name
    rm -rf "$root"
    mkdir -p "$root/etc/apt/sources.list.d" "$root/var/lib/apt/lists"
    printf 'ID=debian\nVERSION_CODENAME=bookworm\n' >"$root/etc/os-release"
    while read -r uri suite origin; do
        [ -n "$uri" ] || continue
        name=${uri#*://}
        name=${name%/}/dists/$suite/
        name=${name//_/%5f}
        printf 'Origin: %s\nSuite: %s\n' "$origin" "$suite" >"$root/var/lib/apt/lists/${name//\//_}InRelease"
    done <<<"$releases"
}

releases='http://deb.debian.org/debian bookworm Debian
http://deb.debian.org/debian bookworm-updates Debian
http://deb.debian.org/debian trixie Debian
http://security.debian.org/debian-security bookworm-security Debian
http://mirror.example.net/deb_ian bookworm Debian
https://packages.example.org/php bookworm packages.example.org
https://repo.example.com/node nodistro Node
https://apt.example.com/tools bookworm Tools'

# case name | files (name, then content, separated by lines "--- FILE") | expected list
check() {
    local name=$1 files=$2 expected=$3 root=$scratch/$1 actual
    make_root "$root" "$releases"
    awk -v dir="$root/etc/apt" '
        /^--- / { file = dir "/" substr($0, 5); next }
        { print > file }' <<<"$files"
    local before after
    before=$(cd "$root" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    if ! actual=$("$script" list "$root" 2>&1); then
        echo "FAIL $name: debian-source list failed: $actual"
        failures=$((failures + 1))
        return
    fi
    after=$(cd "$root" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    if [ "$actual" != "$expected" ]; then
        echo "FAIL $name: the list differs"
        diff <(echo "$expected") <(echo "$actual") || true
        failures=$((failures + 1))
    fi
    if [ "$before" != "$after" ]; then
        echo "FAIL $name: the scratch system's files changed"
        failures=$((failures + 1))
    fi
    # apt reads the list (no network: only the index targets it would fetch are listed).
    if [ -n "$expected" ]; then
        local apt=$scratch/$name.apt
        mkdir -p "$apt/parts" "$apt/lists" "$apt/sources"
        echo "$actual" >"$apt/sources/private.sources"
        printf '%s\n' "Dir::Etc::main \"$apt/none\";" "Dir::Etc::parts \"$apt/parts\";" \
            "Dir::Etc::sourcelist \"$apt/none\";" "Dir::Etc::sourceparts \"$apt/sources\";" \
            "Dir::State::lists \"$apt/lists\";" "Dir::State::status \"$apt/status\";" \
            "Dir::Cache \"$apt/cache\";" >"$apt/apt.conf"
        : >"$apt/status"
        local targets wanted
        # One Sources index per URI, suite and component of the list.
        wanted=$(awk '/^URIs:/ { u = $2; sub(/\/$/, "", u) } /^Suites:/ { s = $2 }
            /^Components:/ { for (i = 2; i <= NF; i++) print u "/dists/" s "/" $i "/source/Sources" }' <<<"$expected" | sort)
        if ! targets=$(APT_CONFIG=$apt/apt.conf apt-get indextargets --no-release-info --format '$(URI)' 2>&1); then
            echo "FAIL $name: apt does not read the list: $targets"
            failures=$((failures + 1))
        elif [ "$(sort <<<"$targets")" != "$wanted" ]; then
            echo "FAIL $name: apt reads other entries than the list's:"
            diff <(echo "$wanted") <(sort <<<"$targets") || true
            failures=$((failures + 1))
        fi
    fi
}

check one-line-with-options '--- sources.list
# the archive, with options (spaces inside the brackets too)
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main contrib
deb [ arch=amd64,i386 ] http://deb.debian.org/debian bookworm-updates main
deb http://security.debian.org/debian-security bookworm-security main non-free-firmware # comment
#deb http://deb.debian.org/debian trixie main' 'Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main

Types: deb-src
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main non-free-firmware'

check deb822-signed-by '--- sources.list.d/debian.sources
Types: deb
# a comment inside the entry
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://security.debian.org/debian-security/
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian
Suites: trixie
Components: main

Enabled: no
Types: deb
URIs: http://mirror.example.net/deb_ian
Suites: bookworm
Components: main' 'Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://security.debian.org/debian-security/
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'

check third-party-repositories '--- sources.list.d/debian.sources
Types: deb
URIs: http://mirror.example.net/deb_ian
Suites: bookworm
Components: main
--- sources.list.d/php.list
deb [signed-by=/usr/share/keyrings/php.gpg] https://packages.example.org/php bookworm main
--- sources.list.d/node.sources
Types: deb
URIs: https://repo.example.com/node
Suites: nodistro
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBFake
 -----END PGP PUBLIC KEY BLOCK-----
--- sources.list.d/unfetched.list
deb https://apt.example.com/unknown bookworm main
--- sources.list.d/flat.list
deb https://apt.example.com/flat ./' 'Types: deb-src
URIs: http://mirror.example.net/deb_ian
Suites: bookworm
Components: main'

check existing-deb-src '--- sources.list
deb http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm main non-free
deb-src [signed-by=/usr/share/keyrings/tools.gpg] https://apt.example.com/tools bookworm main' 'Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main non-free'

check only-third-party '--- sources.list.d/php.list
deb https://packages.example.org/php bookworm main' ''

# The scratch system's configuration, read the way apt reads the real one: APT_CONFIG first,
# then its apt.conf.d. Its sources name the running release, as the private list requires.
root=$scratch/config-system
id=$(. /etc/os-release && echo "$ID")
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
make_root "$root" "http://deb.debian.org/debian $codename $id"
echo "deb http://deb.debian.org/debian $codename main" >"$root/etc/apt/sources.list"
mkdir -p "$root/etc/apt/apt.conf.d"
printf '%s\n' "Dir::Etc::sourcelist \"$root/etc/apt/sources.list\";" \
    "Dir::Etc::sourceparts \"$root/etc/apt/sources.list.d\";" \
    "Dir::State::lists \"$root/var/lib/apt/lists\";" \
    "Dir::Etc::parts \"$root/etc/apt/apt.conf.d\";" "Dir::Etc::main \"$root/none\";" >"$root/first.conf"
cat >"$root/etc/apt/apt.conf.d/50site" <<'CONF'
Acquire::http::Proxy "http://proxy.example.net:3142";
Acquire::https::Proxy::deb.example.org "DIRECT";
Acquire::Check-Valid-Until "false";
Acquire::https::CaInfo "/etc/ssl/certs/intercepting-proxy.pem";
Acquire::ForceIPv4 "true";
Acquire::http::Timeout "7";
Acquire::Languages { "de"; "en"; };
APT::Update::Pre-Invoke { "touch hooked"; };
APT::Update::Post-Invoke-Success { "touch hooked"; };
DPkg::Post-Invoke { "touch hooked"; };
Dir::Etc::trustedparts "/elsewhere/trusted.gpg.d";
CONF
if ! config=$(FLONIX_TARVOX_CACHE=$scratch/cache APT_CONFIG=$root/first.conf "$script" config 2>&1); then
    echo "FAIL config: debian-source config failed: $config"
    failures=$((failures + 1))
else
    dump=$(APT_CONFIG=$config apt-config dump)
    # kept (+) or left behind (-): a line of the private configuration as apt reads it
    while IFS='|' read -r want line; do
        if grep -qxF -- "$line" <<<"$dump"; then found=+; else found=-; fi
        [ "$found" = "$want" ] || {
            echo "FAIL config: $([ "$want" = + ] && echo "lacks" || echo "keeps") $line"
            failures=$((failures + 1))
        }
    done <<TABLE
+|Acquire::http::Proxy "http://proxy.example.net:3142";
+|Acquire::https::Proxy::deb.example.org "DIRECT";
+|Acquire::Check-Valid-Until "false";
+|Acquire::https::CaInfo "/etc/ssl/certs/intercepting-proxy.pem";
+|Acquire::ForceIPv4 "true";
+|Acquire::http::Timeout "7";
+|Dir::State::lists "$scratch/cache/apt/lists";
+|Dir::Etc::sourceparts "$scratch/cache/apt/sources.list.d";
-|Acquire::Languages:: "de";
-|APT::Update::Pre-Invoke:: "touch hooked";
-|APT::Update::Post-Invoke-Success:: "touch hooked";
-|DPkg::Post-Invoke:: "touch hooked";
-|Dir::Etc::trustedparts "/elsewhere/trusted.gpg.d";
TABLE
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "debian-source: every form of sources gives the expected list"
