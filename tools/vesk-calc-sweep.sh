# The seeded sweep of vesk-calc that tools/compare-vesk-calc.sh and
# tools/vesk-calc-digest.sh share: the argument lists of every part, one call
# a line, and their runner. Sourced, not run.
#
# Parts: the eclipses of every year (Sun and Moon), 3600 months of phases
# (1900-2199), 10,000 sky moments, 100,000 dates each way (jd and caldate),
# ΔT, Easter and sidereal time over 2,000 inputs each (misc), the path of
# every central solar eclipse of NASA's catalog 1701-2200 (tests/reference)
# and 2,000 sites' contacts. The inputs come from seeded generators, so every
# run sweeps the same moments.

sweep_parts="eclipses phases sky jd caldate misc path contacts"

# write_sweep_lists WORK: writes WORK/list.PART for every part.
write_sweep_lists() {
    local work=$1
    awk 'BEGIN {
        for (y = 1900; y <= 2199; ++y) for (m = 1; m <= 12; ++m) print "phases", m, y
    }' >"$work/list.phases"
    awk 'BEGIN {
        srand(19);
        for (i = 0; i < 10000; ++i) {
            jd = 2305447.5 + rand() * 146100;          # 1600 to 2000 years on
            midnight = int(jd - 0.5) + 0.5;
            hours = (jd - midnight) * 24 - rand() * 0.03; # universal time, the ΔT off
            body = (i % 2 == 0) ? "sun" : "moon";
            line = sprintf("sky %.9f %s %.1f %.9f %.4f %.4f %d %.1f %.1f",
                           jd, body, midnight, hours, rand() * 360 - 180, rand() * 178 - 89,
                           int(rand() * 4000), 950 + rand() * 100, rand() * 50 - 20);
            if (i % 7 == 0) line = line sprintf(" %.6f", rand() * 0.04 - 0.02);
            print line;
        }
    }' >"$work/list.sky"
    awk 'BEGIN {
        srand(7);
        for (i = 0; i < 100000; ++i) {
            printf "jd %d %d %d %d %d %d\n", 1 + int(rand() * 12), 1 + int(rand() * 31),
                   int(rand() * 14713) - 4713, int(rand() * 24), int(rand() * 60), int(rand() * 60);
        }
    }' >"$work/list.jd"
    awk 'BEGIN {
        srand(11);
        for (i = 0; i < 100000; ++i) printf "caldate %.6f\n", 0.5 + rand() * 5373484;
    }' >"$work/list.caldate"
    awk 'BEGIN {
        srand(13);
        for (i = 0; i < 2000; ++i) {
            print "deltat", int(rand() * 11213) - 4713;
            print "easter", 1583 + int(rand() * 8000);
            printf "lst %d %d %d %d %d %d %.4f\n", 1 + int(rand() * 12), 1 + int(rand() * 28),
                   1583 + int(rand() * 1000), int(rand() * 24), int(rand() * 60), int(rand() * 60),
                   rand() * 360 - 180;
        }
    }' >"$work/list.misc"
    printf 'eclipses --all sun\neclipses --all moon\n' >"$work/list.eclipses"
    # The path of every central eclipse, handed over as DATI.DAT hands it: the
    # date, U.T. hours and T.D.T. - U.T. seconds of greatest eclipse.
    local catalog="$sweep_root/tests/reference/nasa_solar_eclipses_1701_2200.tsv"
    awk -F'\t' 'NR > 2 && $6 != "P" {
        split($4, t, ":");
        printf "path %d %d %d %.9f %d\n", $1, $2, $3, t[1] + t[2] / 60 + t[3] / 3600 - $5 / 3600, $5
    }' "$catalog" >"$work/list.path"
    awk 'BEGIN {
        srand(17);
        for (i = 0; i < 2000; ++i) {
            printf "contacts %d %s %d %.4f %.4f %d\n", 1900 + int(rand() * 201),
                   (i % 2 == 0) ? "sun" : "moon", 1 + int(rand() * 3), rand() * 360 - 180,
                   rand() * 178 - 89, int(rand() * 3000);
        }
    }' >"$work/list.contacts"
}

# run_list BIN LIST OUT JOBS: runs every line of LIST through BIN in JOBS
# ordered chunks into OUT; each call's output follows a line with its
# arguments and ends with its exit status.
run_list() {
    local bin=$1 list=$2 out=$3 jobs=$4
    local chunks
    chunks=$(mktemp -d)
    split -n "l/$jobs" -d "$list" "$chunks/part."
    for chunk in "$chunks"/part.*; do
        (
            while read -r -a args; do
                echo "## ${args[*]}"
                "$bin" "${args[@]}" 2>&1 && echo "rc=0" || echo "rc=$?"
            done <"$chunk" >"$chunk.out"
        ) &
    done
    wait
    cat "$chunks"/part.*.out >"$out"
    rm -r "$chunks"
}

# The folder of the sources, for the reference catalog.
sweep_root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
