"""Analytics of a whole run: the tests' variant of the program reports to the local recorder,
which checks every upload's signature. What arrives is what the endpoints would receive."""
import hashlib
import re
import shutil
import time

UPLOAD = "/collection/biz/upload"
MEASURE = "/mp/collect"


def test_a_run_reports_its_start_on_both_channels(prefix, program, servers, tmp_path):
    exe = tmp_path / "korvel64_kr_com.example.game_2100_G-ABC_1.exe"
    shutil.copy(program, exe)
    before = len(servers.recorded())

    def first_request_arrived():
        # The measurement event goes out at once; the collection event waits for the last pass.
        deadline = time.time() + 20
        while time.time() < deadline and len(servers.recorded()) == before:
            time.sleep(0.1)

    prefix.run_until_closed(exe, while_shown=first_request_arrived)

    records = servers.recorded()[before:]
    measures = [r for r in records if r["path"] == MEASURE]
    uploads = [r for r in records if r["path"] == UPLOAD]
    assert len(measures) == 1 and len(uploads) == 1, records

    m = measures[0]
    # Region "kr" has its own pair; the variant keeps the production ids.
    assert m["query"] == "measurement_id=G-T9LGMXG9ED&api_secret=A_2O76UMFxFkM_R5Kjp1vR"
    client_id = m["json"]["client_id"]
    assert m["json"]["events"] == [{"name": "download_run",
                                    "params": {"event_category": "2.2", "event_label": "166"}}]
    assert re.fullmatch(r"([0-9a-f]+-)?[0-9a-f]{32}|", client_id)

    u = uploads[0]
    assert u["signature_ok"]
    headers = [k for k, _ in u["headers"]]
    assert headers.index("Content-Type") < headers.index("timestamp") < headers.index("signature")
    (event,) = u["json"]
    assert event["appId"] == 1 and event["eventKey"] == "run_downloader"
    assert re.fullmatch(r"[0-9A-F]{8}_[0-9A-F]{4}_[0-9a-f]{4}_[0-9A-F]{4}_[0-9A-F]{12}", event["eventId"])
    assert event["timestamp"] % 1000 == 0
    assert event["properties"] == {"mnq_version": "2.2", "mnq_mac": client_id, "device_id": client_id,
                                   "openid": "166", "language": "kr", "downloader_package": 1}
    # The body on the wire is the compact form, members in this order.
    body = u["body"]
    assert body.startswith('[{"appId":1,"eventId":"') and '"properties":{"mnq_version":"2.2","mnq_mac":' in body
    timestamp = dict(u["headers"])["timestamp"]
    text = f"qelbrant*timestamp={timestamp}1024".encode()
    assert dict(u["headers"])["signature"] == hashlib.md5(text).hexdigest()[-8:]


def test_quitting_while_a_measurement_post_waits_leaves_libcurl_alone(prefix, program, servers):
    # The recorder holds every measurement post, so "download_run" is still inside libcurl
    # when the user closes the window: the teardown must not release libcurl under it.
    hold = servers.workdir / "hold_mp"
    hold.write_text("")
    process = prefix.start(program)
    try:
        window = prefix.display.wait_window("downloader.exe")
        prefix.wait_log(r"KVCurlDownloader::postRequest start")
        prefix.display.xdotool("windowfocus", "--sync", window, check=False)
        prefix.display.xdotool("key", "Escape", check=False)
        assert process.wait(timeout=60) == 0
    finally:
        if process.poll() is None:
            process.kill()
        hold.unlink()
        time.sleep(0.5)  # the held post is recorded now, before the next test counts
    log = prefix.run_log()
    assert "curl_global_cleanup skipped: 1 transfers still running" in log
