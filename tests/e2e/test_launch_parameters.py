"""Campaign parameters: the real program, copied under a campaign file name, reads them from its
own name and its command line, as its run log shows."""
import shutil

from winehelpers import log_entries

INIT = "DownloaderModel::init"


def run_as(prefix, program, tmp_path, name, *args, locale=None):
    exe = tmp_path / name
    shutil.copy(program, exe)
    env = prefix.env()
    if locale:
        env["LC_ALL"] = locale  # Wine's display language follows it
    return log_entries(prefix.run_until_closed(exe, *args, env=env))


def test_campaign_file_name_and_package_request(prefix, program, tmp_path):
    entries = run_as(prefix, program, tmp_path, "korvel64_kr_com.example.game_2100_G-ABC_1.exe",
                     "Name =My Game|package=com.example.game|apkurl=https://example.test/game.apk")
    assert (INIT, "DownloaderModel exe filename= korvel64_kr_com.example.game_2100_G-ABC_1") in entries
    assert (INIT, "type: korvel64, package:com.example.game, openID:2100 google id G-ABC") in entries
    assert ("ConfigImp::setPlayer64", "player is 64") in entries
    assert (INIT, "region is kr, locale is ko_KR") in entries
    # The file name's open id reaches only the log: the model's initial "166" stays.
    assert (INIT, "openid is 166, package is com.example.game") in entries
    assert (INIT, "ad id : Downloader") in entries
    assert (INIT, "cmdline is My Game, com.example.game, https://example.test/game.apk") in entries
    # Variant 64 reads its own key, not the regional one, then proposes a folder on the best drive.
    messages = [m for tag, m in entries if tag == "DownloaderModel::_calcInstallPath"]
    assert messages[0] == "read from reg: path is "
    assert messages[1].startswith("get install path from MaxFreeSpace: ")
    assert messages[1].endswith("Korvel\\Korvel64\\")
    tags = [tag for tag, _ in entries]
    assert tags.index(INIT) < tags.index("DownloadImpl::showMainFrame")


def test_ens_language_and_copy_suffix_under_a_german_display_language(prefix, program, tmp_path):
    entries = run_as(prefix, program, tmp_path, "korvel4_ens_123_xyz_abc_(1).exe", locale="de_DE.UTF-8")
    assert (INIT, "type: korvel4, package:, openID:123 google id xyz_abc") in entries
    assert ("ConfigImp::setPlayer4", "player is 4") in entries
    # "ens" leaves the run's region and locale to the display language.
    assert (INIT, "region is de, locale is de_DE") in entries
    assert (INIT, "openid is 166, package is com.qsarena.pcemu") in entries
    # No command line, no package request.
    assert not any(m.startswith("cmdline is") for tag, m in entries if tag == INIT)
