"""Checks of the shell's journals and stored keys after each boot of first_boot."""
import json
import sys

data, step = sys.argv[1], sys.argv[2]
prefs = json.load(open(data + "/prefs.json"))
log = open(data + "/log.txt").read().splitlines()


def journal(name):
    try:
        return [json.loads(line) for line in open(f"{data}/{name}.jsonl")]
    except FileNotFoundError:
        return []


def fail(message):
    sys.exit(f"after the {step} boot: {message}")


def expect(condition, message):
    if not condition:
        fail(message)


analytics = journal("analytics")
events = [e["name"] for e in analytics if e["type"] == "event"]
social = [e["name"] for e in journal("social") if e["type"] == "event"]
scenes = [e["name"] for e in journal("device") if e["type"] == "scene"]
record = json.loads(prefs["DATABASE"])
boots = {"first": 1, "same_day": 2, "next_day": 3, "third_day": 4, "startapp": 5}[step]

# Every boot goes Boot -> GamePlay, once.
expect(scenes == ["Boot", "GamePlay"] * boots, f"scene loads {scenes}")
expect(prefs["cpa_count_sesion"] == boots, f"sessions {prefs['cpa_count_sesion']}")
expect(list(record) == ["level", "diamond", "curHop", "sound", "haptic", "hopSkins", "timePlay",
                        "loopLevel", "countFullAds", "countRewardAds"], f"record members {list(record)}")
expect(len(record["hopSkins"]) == 27 and record["hopSkins"][0] and not any(record["hopSkins"][1:]),
       "skins of a fresh record")
expect(prefs["DATE_INITIALIZED"] == "2026-12-01T09:00:00", "first-start date changed")
expect(prefs["FirstOpen"] == 1, "FirstOpen")
expect(not any(k.endswith("_unreadable") for k in prefs), "a backup key appeared")

if step == "first":
    ids = [e for e in analytics if e["type"] == "user_id"]
    expect(ids and analytics[0]["type"] == "user_id", "the device id is not the first report")
    expect(all(e["value"] == ids[0]["value"] for e in ids), "user ids differ")
    times = [e["value"] for e in analytics if e["type"] == "user_property" and e["name"] == "time_play"]
    # The shell's total and the record's, in that order, at the pause; the shell's again at
    # the quit that ends the script.
    expect(times == ["5", "5", "5"], f"time_play properties {times}")
    expect(record["timePlay"] == 5, f"record timePlay {record['timePlay']}")
    expect("count login :1" in log, "count login line")
    expect("TimePLay :5" in log, "TimePLay line")
    expect(not [e for e in events if e.startswith("FB_Event_Login")], "a login event on day 1")
    # The social service is activated at start, from the boot scene, and again on the resume.
    kinds = [e["type"] for e in journal("social")]
    expect(kinds == ["init", "activate", "activate"], f"social service calls {kinds}")

if step == "same_day":
    expect(prefs["count_login"] == 1, f"count {prefs['count_login']}")
    expect(prefs["last_day_play"] == "2026-12-01T09:00:00", "the counted day moved")

if step == "next_day":
    expect(prefs["count_login"] == 2, f"count {prefs['count_login']}")
    expect(prefs["last_day_play"] == "2026-12-02T10:00:00", prefs["last_day_play"])

if step in ("third_day", "startapp"):
    expect(prefs["count_login"] == 3, f"count {prefs['count_login']}")
    expect(prefs["FB_Event_Login_Day_3"] == 1, "day-3 guard key")
    expect(events.count("FB_Event_Login_Day_3") == 1, f"analytics day-3 events {events}")
    expect(social.count("FB_Event_Login_Day_3") == 1, f"social day-3 events {social}")

if step == "startapp":
    for line in ("load remote config success", "startapp_enable true", "time_load_startapp_3",
                 "show start ads3"):
        expect(line in log, f"log line {line!r}")
