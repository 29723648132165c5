# Texts of the language table, one line per key in key order. Lines are the cells exactly as
# stored: a backslash sequence such as \r\n stays as the four characters.
TEXTS = {}

TEXTS["en_US"] = r'''Korvel Installer
Installing, please wait
Getting version information...
Downloading...
Install now
Quick install
Start now
Error
This version is not compatible with current Windows system\r\nPlease update to versions higher than Win 7 and reinstall
This version is not compatible with 32-bit system, please download the recommended version
Download
Exit
Installed data can not be read if you change the installation path, are you sure you want to change the path?
Installation tips
There is not enough space available on this disk for installation, it's recommended to use Disk %s, do you want to change the path?
HDD (Disk %s) may lead to game stuttering, please choose SSD (Disk %s) for better performance, do you want to change the path?
Change path
Keep it
Please accept protocol
Error file path
Disk space not enough
Please select file path
Prompt
Do you want to stop the installation?
Sure
Cancel
Browse
This folder cannot be used. Please choose another one.
Custom install
Back
Read and agree to Korvel
User Agreement
Downloading
Downloading
Download complete
Korvel starts by itself when the installation is complete
Installation complete
Installing
Home page
Error
Download failed. Please check your network connection and try again.
Visit the home page
The installation is still running. Do you really want to quit?
Decline
Accept
Yes
No
I have read and accept the User Agreement
Korvel
Installed successfully
Download from the website
Download slow? Get the installer from our website
Download failed. Get the installer from our website
Installation failed. Please try again.
Download failed. Please try again.
Download again
Failed to download simulator kernel, please use browser to try
Download by browser
Slow download? Download faster with browser
Close
Join our community
Minimize'''

TEXTS["zh_CN"] = r'''Korvel 安装程序
正在安装，请稍候
正在获取版本信息...
正在下载...
立即安装
快速安装
立即启动
错误
此版本与当前 Windows 系统不兼容\r\n请升级到 Win 7 以上版本后重新安装
此版本不兼容 32 位系统，请下载推荐版本
前往下载
退出
更改安装路径后，将无法读取已安装的数据，确定要更改路径吗？
安装提示
此磁盘可用空间不足，建议使用 %s 盘进行安装，是否更改路径？
机械硬盘（%s 盘）可能导致游戏卡顿，建议选择固态硬盘（%s 盘）以获得更好的性能，是否更改路径？
更改路径
保持不变
请先同意用户协议
文件路径错误
磁盘空间不足
请选择文件路径
提示
确定要停止安装吗？
确定
取消
浏览
此文件夹不可用，请选择其他文件夹
自定义安装
返回
我已阅读并同意 Korvel
用户协议
正在下载
正在下载
下载完成
安装完成后 Korvel 将自动启动
安装完成
正在安装
官网
错误
下载失败，请检查网络连接后重试。
访问官网
正在安装中，确定要退出吗？
拒绝
接受
是
否
我已阅读并接受用户协议
Korvel
安装成功
从官网下载
下载太慢？从官网获取安装程序
下载失败，请从官网获取安装程序
安装失败，请重试。
下载失败，请重试。
重新下载
模拟器内核下载失败，请使用浏览器下载
使用浏览器下载
下载太慢？使用浏览器下载更快
关闭
加入我们的社区
最小化'''

TEXTS["zh_TW"] = r'''Korvel 安裝程式
正在安裝，請稍候
正在取得版本資訊...
正在下載...
立即安裝
快速安裝
立即啟動
錯誤
此版本與目前的 Windows 系統不相容\r\n請升級至 Win 7 以上版本後重新安裝
此版本不相容於 32 位元系統，請下載建議的版本
前往下載
結束
變更安裝路徑後將無法讀取已安裝的資料，確定要變更路徑嗎？
安裝提示
此磁碟可用空間不足，建議使用 %s 槽進行安裝，是否變更路徑？
傳統硬碟（%s 槽）可能導致遊戲卡頓，建議選擇固態硬碟（%s 槽）以獲得更佳效能，是否變更路徑？
變更路徑
保持不變
請先同意使用者協議
檔案路徑錯誤
磁碟空間不足
請選擇檔案路徑
提示
確定要停止安裝嗎？
確定
取消
瀏覽
此資料夾無法使用，請選擇其他資料夾
自訂安裝
返回
我已閱讀並同意 Korvel
使用者協議
正在下載
正在下載
下載完成
安裝完成後 Korvel 將自動啟動
安裝完成
正在安裝
官方網站
錯誤
下載失敗，請檢查網路連線後再試一次。
前往官方網站
正在安裝中，確定要離開嗎？
拒絕
接受
是
否
我已閱讀並接受使用者協議
Korvel
安裝成功
從官方網站下載
下載太慢？從官方網站取得安裝程式
下載失敗，請從官方網站取得安裝程式
安裝失敗，請再試一次。
下載失敗，請再試一次。
重新下載
模擬器核心下載失敗，請使用瀏覽器下載
使用瀏覽器下載
下載太慢？使用瀏覽器下載更快
關閉
加入我們的社群
最小化'''

TEXTS["ko_KR"] = r'''Korvel 설치 프로그램
설치 중입니다. 잠시 기다려 주세요
버전 정보를 가져오는 중...
다운로드 중...
지금 설치
빠른 설치
지금 시작
오류
이 버전은 현재 Windows 시스템과 호환되지 않습니다\r\nWin 7 이상 버전으로 업데이트한 후 다시 설치해 주세요
이 버전은 32비트 시스템과 호환되지 않습니다. 권장 버전을 다운로드해 주세요
다운로드 페이지로 이동
종료
설치 경로를 변경하면 설치된 데이터를 읽을 수 없습니다. 경로를 변경하시겠습니까?
설치 안내
이 디스크에 설치할 공간이 부족합니다. %s 드라이브를 사용하는 것이 좋습니다. 경로를 변경하시겠습니까?
HDD(%s 드라이브)에서는 게임이 끊길 수 있습니다. 더 나은 성능을 위해 SSD(%s 드라이브)를 선택해 주세요. 경로를 변경하시겠습니까?
경로 변경
그대로 두기
이용 약관에 동의해 주세요
파일 경로 오류
디스크 공간 부족
파일 경로를 선택해 주세요
알림
설치를 중단하시겠습니까?
확인
취소
찾아보기
이 폴더는 사용할 수 없습니다. 다른 폴더를 선택해 주세요.
사용자 지정 설치
뒤로
읽고 동의합니다: Korvel
이용 약관
다운로드 중
다운로드 중
다운로드 완료
설치가 끝나면 Korvel이 자동으로 시작됩니다
설치 완료
설치 중
홈페이지
오류
다운로드에 실패했습니다. 네트워크 연결을 확인한 후 다시 시도해 주세요.
홈페이지 방문
설치가 진행 중입니다. 정말 종료하시겠습니까?
거부
동의
예
아니요
이용 약관을 읽었으며 이에 동의합니다
Korvel
설치 완료
웹사이트에서 다운로드
다운로드가 느린가요? 웹사이트에서 설치 파일을 받으세요
다운로드에 실패했습니다. 웹사이트에서 설치 파일을 받으세요
설치에 실패했습니다. 다시 시도해 주세요.
다운로드에 실패했습니다. 다시 시도해 주세요.
다시 다운로드
시뮬레이터 커널을 다운로드하지 못했습니다. 브라우저로 시도해 주세요
브라우저로 다운로드
다운로드가 느린가요? 브라우저로 더 빠르게 받으세요
닫기
커뮤니티 참여하기
최소화'''

TEXTS["vi_VN"] = r'''Trình cài đặt Korvel
Đang cài đặt, vui lòng chờ
Đang lấy thông tin phiên bản...
Đang tải xuống...
Cài đặt ngay
Cài đặt nhanh
Khởi động ngay
Lỗi
Phiên bản này không tương thích với hệ điều hành Windows hiện tại\r\nVui lòng nâng cấp lên phiên bản cao hơn Win 7 rồi cài đặt lại
Phiên bản này không tương thích với hệ thống 32-bit, vui lòng tải phiên bản được đề xuất
Đến trang tải xuống
Thoát
Nếu thay đổi đường dẫn cài đặt, dữ liệu đã cài sẽ không đọc được. Bạn có chắc muốn thay đổi đường dẫn không?
Gợi ý cài đặt
Ổ đĩa này không đủ dung lượng để cài đặt, nên dùng ổ %s. Bạn có muốn thay đổi đường dẫn không?
Ổ HDD (ổ %s) có thể khiến trò chơi bị giật, hãy chọn ổ SSD (ổ %s) để có hiệu năng tốt hơn. Bạn có muốn thay đổi đường dẫn không?
Đổi đường dẫn
Giữ nguyên
Vui lòng đồng ý với điều khoản
Đường dẫn tệp không hợp lệ
Không đủ dung lượng ổ đĩa
Vui lòng chọn đường dẫn tệp
Thông báo
Bạn có muốn dừng cài đặt không?
OK
Hủy
Duyệt
Không thể dùng thư mục này. Vui lòng chọn thư mục khác.
Cài đặt tùy chỉnh
Quay lại
Tôi đã đọc và đồng ý với
Thỏa thuận người dùng
Đang tải xuống
Đang tải xuống
Đã tải xuống xong
Korvel sẽ tự khởi động khi cài đặt xong
Cài đặt hoàn tất
Đang cài đặt
Trang chủ
Lỗi
Tải xuống thất bại. Vui lòng kiểm tra kết nối mạng và thử lại.
Truy cập trang chủ
Quá trình cài đặt vẫn đang chạy. Bạn có thật sự muốn thoát không?
Từ chối
Chấp nhận
Có
Không
Tôi đã đọc và chấp nhận Thỏa thuận người dùng
Korvel
Cài đặt thành công
Tải xuống từ trang web
Tải chậm? Hãy tải trình cài đặt từ trang web của chúng tôi
Tải xuống thất bại. Hãy tải trình cài đặt từ trang web của chúng tôi
Cài đặt thất bại. Vui lòng thử lại.
Tải xuống thất bại. Vui lòng thử lại.
Tải xuống lại
Không tải được nhân trình giả lập, vui lòng thử bằng trình duyệt
Tải bằng trình duyệt
Tải chậm? Tải nhanh hơn bằng trình duyệt
Đóng
Tham gia cộng đồng
Thu nhỏ'''

TEXTS["th_TH"] = r'''ตัวติดตั้ง Korvel
กำลังติดตั้ง โปรดรอสักครู่
กำลังรับข้อมูลเวอร์ชัน...
กำลังดาวน์โหลด...
ติดตั้งเลย
ติดตั้งแบบรวดเร็ว
เริ่มเลย
ข้อผิดพลาด
เวอร์ชันนี้ใช้ไม่ได้กับระบบ Windows ปัจจุบัน\r\nโปรดอัปเดตเป็นเวอร์ชันที่สูงกว่า Win 7 แล้วติดตั้งใหม่
เวอร์ชันนี้ใช้ไม่ได้กับระบบ 32 บิต โปรดดาวน์โหลดเวอร์ชันที่แนะนำ
ไปที่หน้าดาวน์โหลด
ออก
หากเปลี่ยนตำแหน่งติดตั้ง จะไม่สามารถอ่านข้อมูลที่ติดตั้งไว้ได้ แน่ใจหรือไม่ว่าต้องการเปลี่ยนตำแหน่ง?
คำแนะนำการติดตั้ง
ดิสก์นี้มีพื้นที่ไม่พอสำหรับการติดตั้ง แนะนำให้ใช้ไดรฟ์ %s ต้องการเปลี่ยนตำแหน่งหรือไม่?
HDD (ไดรฟ์ %s) อาจทำให้เกมกระตุก โปรดเลือก SSD (ไดรฟ์ %s) เพื่อประสิทธิภาพที่ดีกว่า ต้องการเปลี่ยนตำแหน่งหรือไม่?
เปลี่ยนตำแหน่ง
ใช้ตำแหน่งเดิม
โปรดยอมรับข้อตกลง
ตำแหน่งไฟล์ไม่ถูกต้อง
พื้นที่ดิสก์ไม่เพียงพอ
โปรดเลือกตำแหน่งไฟล์
แจ้งเตือน
ต้องการหยุดการติดตั้งหรือไม่?
ตกลง
ยกเลิก
เรียกดู
ใช้โฟลเดอร์นี้ไม่ได้ โปรดเลือกโฟลเดอร์อื่น
ติดตั้งแบบกำหนดเอง
ย้อนกลับ
อ่านและยอมรับ
ข้อตกลงผู้ใช้
กำลังดาวน์โหลด
กำลังดาวน์โหลด
ดาวน์โหลดเสร็จแล้ว
Korvel จะเริ่มทำงานเองเมื่อติดตั้งเสร็จ
ติดตั้งเสร็จสมบูรณ์
กำลังติดตั้ง
หน้าแรก
ข้อผิดพลาด
ดาวน์โหลดไม่สำเร็จ โปรดตรวจสอบการเชื่อมต่อเครือข่ายแล้วลองอีกครั้ง
ไปที่หน้าแรก
การติดตั้งยังดำเนินอยู่ ต้องการออกจริงหรือไม่?
ปฏิเสธ
ยอมรับ
ใช่
ไม่ใช่
ฉันได้อ่านและยอมรับข้อตกลงผู้ใช้
Korvel
ติดตั้งสำเร็จ
ดาวน์โหลดจากเว็บไซต์
ดาวน์โหลดช้า? รับตัวติดตั้งจากเว็บไซต์ของเรา
ดาวน์โหลดไม่สำเร็จ รับตัวติดตั้งจากเว็บไซต์ของเรา
ติดตั้งไม่สำเร็จ โปรดลองอีกครั้ง
ดาวน์โหลดไม่สำเร็จ โปรดลองอีกครั้ง
ดาวน์โหลดอีกครั้ง
ดาวน์โหลดเคอร์เนลของโปรแกรมจำลองไม่สำเร็จ โปรดลองใช้เบราว์เซอร์
ดาวน์โหลดผ่านเบราว์เซอร์
ดาวน์โหลดช้า? ดาวน์โหลดเร็วขึ้นด้วยเบราว์เซอร์
ปิด
เข้าร่วมชุมชนของเรา
ย่อหน้าต่าง'''

TEXTS["in_ID"] = r'''Penginstal Korvel
Sedang menginstal, harap tunggu
Mengambil informasi versi...
Mengunduh...
Instal sekarang
Instal cepat
Mulai sekarang
Kesalahan
Versi ini tidak kompatibel dengan sistem Windows saat ini\r\nPerbarui ke versi di atas Win 7 lalu instal ulang
Versi ini tidak kompatibel dengan sistem 32-bit, silakan unduh versi yang disarankan
Buka halaman unduhan
Keluar
Data yang sudah terinstal tidak dapat dibaca jika Anda mengubah lokasi instalasi. Yakin ingin mengubah lokasi?
Tips instalasi
Ruang kosong di disk ini tidak cukup untuk instalasi. Disarankan memakai Disk %s. Ubah lokasi?
HDD (Disk %s) dapat membuat game tersendat. Pilih SSD (Disk %s) untuk performa yang lebih baik. Ubah lokasi?
Ubah lokasi
Biarkan
Harap setujui perjanjian
Lokasi file salah
Ruang disk tidak cukup
Pilih lokasi file
Pemberitahuan
Hentikan instalasi?
OK
Batal
Telusuri
Folder ini tidak dapat dipakai. Pilih folder lain.
Instal kustom
Kembali
Saya menyetujui
Perjanjian Pengguna
Mengunduh
Mengunduh
Unduhan selesai
Korvel akan dimulai otomatis setelah instalasi selesai
Instalasi selesai
Menginstal
Beranda
Kesalahan
Unduhan gagal. Periksa koneksi jaringan Anda lalu coba lagi.
Kunjungi beranda
Instalasi masih berjalan. Yakin ingin keluar?
Tolak
Terima
Ya
Tidak
Saya telah membaca dan menerima Perjanjian Pengguna
Korvel
Berhasil diinstal
Unduh dari situs web
Unduhan lambat? Dapatkan penginstal dari situs web kami
Unduhan gagal. Dapatkan penginstal dari situs web kami
Instalasi gagal. Silakan coba lagi.
Unduhan gagal. Silakan coba lagi.
Unduh ulang
Gagal mengunduh kernel emulator, silakan coba melalui browser
Unduh lewat browser
Unduhan lambat? Unduh lebih cepat lewat browser
Tutup
Gabung komunitas kami
Perkecil'''

TEXTS["ja_JP"] = r'''Korvel インストーラー
インストール中、お待ちください
バージョン情報を取得しています...
ダウンロード中...
インストール
高速インストール
今すぐ起動
エラー
このバージョンは現在の Windows に対応していません\r\nWin 7 より新しいバージョンに更新してから再インストールしてください
このバージョンは 32 ビットシステムに対応していません。推奨バージョンをダウンロードしてください
ダウンロードページへ
終了
インストール先を変更すると、インストール済みのデータを読み込めなくなります。変更してもよろしいですか？
インストールのヒント
このディスクには十分な空き容量がありません。%s ドライブの使用をおすすめします。インストール先を変更しますか？
HDD（%s ドライブ）ではゲームがカクつくことがあります。より快適に遊ぶには SSD（%s ドライブ）を選んでください。インストール先を変更しますか？
変更する
変更しない
利用規約に同意してください
ファイルパスが正しくありません
ディスクの空き容量が不足しています
フォルダーを選択してください
お知らせ
インストールを中止しますか？
OK
キャンセル
参照
このフォルダーは使用できません。別のフォルダーを選んでください
カスタムインストール
戻る
読んで同意する：Korvel
利用規約
ダウンロード中
ダウンロード中
ダウンロード完了
インストールが終わると Korvel が自動で起動します
インストール完了
インストール中
ホームページ
エラー
ダウンロードに失敗しました。ネットワーク接続を確認して、もう一度お試しください。
ホームページを開く
インストール中です。終了してもよろしいですか？
同意しない
同意する
はい
いいえ
利用規約を読み、同意しました
Korvel
インストールが完了しました
公式サイトからダウンロード
ダウンロードが遅い場合は公式サイトからインストーラーを入手してください
ダウンロードに失敗しました。公式サイトからインストーラーを入手してください
インストールに失敗しました。もう一度お試しください。
ダウンロードに失敗しました。もう一度お試しください。
再ダウンロード
シミュレーターカーネルのダウンロードに失敗しました。ブラウザーでお試しください
ブラウザーでダウンロード
ダウンロードが遅いですか？ブラウザーならもっと速くダウンロードできます
閉じる
コミュニティに参加
最小化'''
