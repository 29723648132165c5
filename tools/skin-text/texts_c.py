# Texts of the language table (continued): one line per key in key order.
TEXTS = {}

TEXTS["fr_FR"] = r'''Installation de Korvel
Installation en cours, veuillez patienter
Récupération des informations de version...
Téléchargement...
Installer
Installation rapide
Lancer
Erreur
Cette version n'est pas compatible avec votre version de Windows\r\nVeuillez passer à une version plus récente que Win 7, puis réinstaller
Cette version n'est pas compatible avec les systèmes 32 bits, veuillez télécharger la version recommandée
Aller au téléchargement
Quitter
Les données installées ne pourront plus être lues si vous changez le dossier d'installation. Voulez-vous vraiment le changer ?
Conseils d'installation
L'espace libre sur ce disque est insuffisant pour l'installation. Nous recommandons le disque %s. Voulez-vous changer de dossier ?
Un disque dur HDD (disque %s) peut provoquer des saccades en jeu. Choisissez le SSD (disque %s) pour de meilleures performances. Voulez-vous changer de dossier ?
Changer
Conserver
Veuillez accepter le contrat
Chemin de fichier incorrect
Espace disque insuffisant
Veuillez choisir un dossier
Information
Voulez-vous arrêter l'installation ?
OK
Annuler
Parcourir
Ce dossier ne peut pas être utilisé. Choisissez-en un autre.
Personnaliser
Retour
J'ai lu et j'accepte le
Contrat d'utilisation
Téléchargement
Téléchargement de
Téléchargement terminé
Korvel démarrera tout seul à la fin de l'installation
Installation terminée
Installation de
Site officiel
Erreur
Échec du téléchargement. Vérifiez votre connexion réseau et réessayez.
Visiter le site officiel
L'installation est toujours en cours. Voulez-vous vraiment quitter ?
Refuser
Accepter
Oui
Non
J'ai lu et j'accepte le contrat d'utilisation
Korvel
Installation réussie
Télécharger depuis le site
Téléchargement lent ? Obtenez le programme d'installation sur notre site
Échec du téléchargement. Obtenez le programme d'installation sur notre site
Échec de l'installation. Veuillez réessayer.
Échec du téléchargement. Veuillez réessayer.
Retélécharger
Échec du téléchargement du noyau du simulateur, essayez avec le navigateur
Télécharger via le navigateur
Téléchargement lent ? Téléchargez plus vite avec le navigateur
Fermer
Rejoindre la communauté
Réduire'''

TEXTS["de_DE"] = r'''Korvel-Installation
Installation läuft, bitte warten
Versionsinformationen werden abgerufen...
Wird heruntergeladen...
Jetzt installieren
Schnellinstallation
Jetzt starten
Fehler
Diese Version ist mit dem aktuellen Windows-System nicht kompatibel\r\nBitte auf eine neuere Version als Win 7 aktualisieren und erneut installieren
Diese Version ist nicht mit 32-Bit-Systemen kompatibel. Bitte die empfohlene Version herunterladen
Zum Download
Beenden
Wenn Sie den Installationspfad ändern, können die installierten Daten nicht gelesen werden. Möchten Sie den Pfad wirklich ändern?
Installationshinweis
Auf diesem Laufwerk ist nicht genug Speicherplatz für die Installation. Empfohlen wird Laufwerk %s. Möchten Sie den Pfad ändern?
Eine HDD (Laufwerk %s) kann zu Rucklern im Spiel führen. Wählen Sie für bessere Leistung die SSD (Laufwerk %s). Möchten Sie den Pfad ändern?
Pfad ändern
Beibehalten
Bitte akzeptieren Sie die Vereinbarung
Ungültiger Dateipfad
Nicht genügend Speicherplatz
Bitte Dateipfad auswählen
Hinweis
Möchten Sie die Installation abbrechen?
OK
Abbrechen
Durchsuchen
Dieser Ordner kann nicht verwendet werden. Bitte einen anderen wählen.
Benutzerdefiniert
Zurück
Ich akzeptiere die
Nutzungsvereinbarung
Download
Download von
Download abgeschlossen
Korvel startet nach der Installation von selbst
Installation abgeschlossen
Installation von
Startseite
Fehler
Download fehlgeschlagen. Bitte Netzwerkverbindung prüfen und erneut versuchen.
Zur Startseite
Möchten Sie die Installation wirklich beenden?
Ablehnen
Akzeptieren
Ja
Nein
Ich habe die Nutzungsvereinbarung gelesen und akzeptiere sie
Korvel
Erfolgreich installiert
Von der Website herunterladen
Download zu langsam? Holen Sie sich das Installationsprogramm von unserer Website
Download fehlgeschlagen. Holen Sie sich das Installationsprogramm von unserer Website
Installation fehlgeschlagen. Bitte erneut versuchen.
Download fehlgeschlagen. Bitte erneut versuchen.
Erneut herunterladen
Der Emulatorkern konnte nicht heruntergeladen werden, bitte über den Browser versuchen
Über den Browser herunterladen
Langsamer Download? Mit dem Browser geht es schneller
Schließen
Treten Sie unserer Community bei
Minimieren'''

TEXTS["it_IT"] = r'''Installazione di Korvel
Installazione in corso, attendi
Recupero delle informazioni sulla versione...
Download in corso...
Installa ora
Installazione rapida
Avvia ora
Errore
Questa versione non è compatibile con il sistema Windows in uso\r\nAggiorna a una versione successiva a Win 7 e reinstalla
Questa versione non è compatibile con i sistemi a 32 bit, scarica la versione consigliata
Vai al download
Esci
Se cambi il percorso di installazione, i dati installati non potranno essere letti. Vuoi davvero cambiare percorso?
Suggerimenti per l'installazione
Spazio insufficiente su questo disco per l'installazione, ti consigliamo il disco %s. Vuoi cambiare percorso?
Un HDD (disco %s) può causare scatti nel gioco, scegli l'SSD (disco %s) per prestazioni migliori. Vuoi cambiare percorso?
Cambia percorso
Mantieni
Accetta il contratto
Percorso del file non valido
Spazio su disco insufficiente
Seleziona il percorso
Avviso
Vuoi interrompere l'installazione?
OK
Annulla
Sfoglia
Questa cartella non può essere usata. Scegline un'altra.
Personalizza
Indietro
Ho letto e accetto il
Contratto d'uso
Download in corso
Download di
Download completato
Korvel si avvierà da solo al termine dell'installazione
Installazione completata
Installazione di
Home page
Errore
Download non riuscito. Controlla la connessione di rete e riprova.
Visita la home page
L'installazione è ancora in corso. Vuoi davvero uscire?
Rifiuta
Accetta
Sì
No
Ho letto e accetto il Contratto d'uso
Korvel
Installazione riuscita
Scarica dal sito web
Download lento? Scarica il programma di installazione dal nostro sito
Download non riuscito. Scarica il programma di installazione dal nostro sito
Installazione non riuscita. Riprova.
Download non riuscito. Riprova.
Scarica di nuovo
Download del kernel del simulatore non riuscito, prova con il browser
Scarica con il browser
Download lento? Scarica più velocemente con il browser
Chiudi
Unisciti alla community
Riduci a icona'''

TEXTS["fa_IR"] = r'''نصب‌کننده Korvel
در حال نصب، لطفاً صبر کنید
در حال دریافت اطلاعات نسخه...
در حال دانلود...
نصب
نصب سریع
اجرا
خطا
این نسخه با سیستم Windows فعلی سازگار نیست\r\nلطفاً به نسخه‌ای جدیدتر از Win 7 ارتقا دهید و دوباره نصب کنید
این نسخه با سیستم ۳۲ بیتی سازگار نیست، لطفاً نسخه پیشنهادی را دانلود کنید
رفتن به صفحه دانلود
خروج
اگر مسیر نصب را تغییر دهید، داده‌های نصب‌شده خوانده نمی‌شوند. آیا مطمئنید که می‌خواهید مسیر را تغییر دهید؟
نکات نصب
فضای کافی برای نصب روی این دیسک وجود ندارد، پیشنهاد می‌شود از دیسک %s استفاده کنید. آیا می‌خواهید مسیر را تغییر دهید؟
HDD (دیسک %s) ممکن است باعث کندی بازی شود، برای عملکرد بهتر SSD (دیسک %s) را انتخاب کنید. آیا می‌خواهید مسیر را تغییر دهید؟
تغییر مسیر
بدون تغییر
لطفاً توافق‌نامه را بپذیرید
مسیر فایل نادرست است
فضای دیسک کافی نیست
لطفاً مسیر فایل را انتخاب کنید
اعلان
آیا می‌خواهید نصب را متوقف کنید؟
تأیید
لغو
مرور
از این پوشه نمی‌توان استفاده کرد. لطفاً پوشه دیگری انتخاب کنید.
نصب سفارشی
بازگشت
خوانده‌ام و می‌پذیرم:
توافق‌نامه کاربر
در حال دانلود
در حال دانلود
دانلود کامل شد
Korvel پس از پایان نصب خودکار اجرا می‌شود
نصب کامل شد
در حال نصب
صفحه اصلی
خطا
دانلود ناموفق بود. لطفاً اتصال شبکه را بررسی کرده و دوباره تلاش کنید.
رفتن به صفحه اصلی
نصب هنوز در جریان است. آیا واقعاً می‌خواهید خارج شوید؟
رد کردن
پذیرفتن
بله
خیر
توافق‌نامه کاربر را خواندم و می‌پذیرم
Korvel
با موفقیت نصب شد
دانلود از وب‌سایت
دانلود کند است؟ نصب‌کننده را از وب‌سایت ما دریافت کنید
دانلود ناموفق بود. نصب‌کننده را از وب‌سایت ما دریافت کنید
نصب ناموفق بود. لطفاً دوباره تلاش کنید.
دانلود ناموفق بود. لطفاً دوباره تلاش کنید.
دانلود دوباره
دانلود هسته شبیه‌ساز ناموفق بود، لطفاً با مرورگر امتحان کنید
دانلود با مرورگر
دانلود کند است؟ با مرورگر سریع‌تر دانلود کنید
بستن
به انجمن ما بپیوندید
کوچک کردن'''

TEXTS["ms_MY"] = r'''Pemasang Korvel
Sedang memasang, sila tunggu
Mendapatkan maklumat versi...
Memuat turun...
Pasang sekarang
Pasang pantas
Mula sekarang
Ralat
Versi ini tidak serasi dengan sistem Windows semasa\r\nSila kemas kini ke versi lebih baharu daripada Win 7 dan pasang semula
Versi ini tidak serasi dengan sistem 32-bit, sila muat turun versi yang disyorkan
Pergi ke muat turun
Keluar
Data yang telah dipasang tidak dapat dibaca jika anda menukar laluan pemasangan. Adakah anda pasti mahu menukar laluan?
Petua pemasangan
Ruang pada cakera ini tidak mencukupi untuk pemasangan, disyorkan menggunakan Cakera %s. Adakah anda mahu menukar laluan?
HDD (Cakera %s) boleh menyebabkan permainan tersekat-sekat, sila pilih SSD (Cakera %s) untuk prestasi yang lebih baik. Adakah anda mahu menukar laluan?
Tukar laluan
Kekalkan
Sila terima perjanjian
Laluan fail tidak sah
Ruang cakera tidak mencukupi
Sila pilih laluan fail
Makluman
Adakah anda mahu menghentikan pemasangan?
OK
Batal
Semak imbas
Folder ini tidak boleh digunakan. Sila pilih folder lain.
Pasang tersuai
Kembali
Saya bersetuju dengan
Perjanjian Pengguna
Memuat turun
Memuat turun
Muat turun selesai
Korvel akan bermula sendiri selepas pemasangan selesai
Pemasangan selesai
Memasang
Laman utama
Ralat
Muat turun gagal. Sila semak sambungan rangkaian dan cuba lagi.
Lawati laman utama
Pemasangan masih berjalan. Adakah anda benar-benar mahu keluar?
Tolak
Terima
Ya
Tidak
Saya telah membaca dan menerima Perjanjian Pengguna
Korvel
Berjaya dipasang
Muat turun dari laman web
Muat turun perlahan? Dapatkan pemasang dari laman web kami
Muat turun gagal. Dapatkan pemasang dari laman web kami
Pemasangan gagal. Sila cuba lagi.
Muat turun gagal. Sila cuba lagi.
Muat turun semula
Gagal memuat turun kernel simulator, sila cuba melalui pelayar
Muat turun melalui pelayar
Muat turun perlahan? Muat turun lebih pantas melalui pelayar
Tutup
Sertai komuniti kami
Kecilkan'''

TEXTS["uk_UA"] = r'''Інсталятор Korvel
Триває встановлення, зачекайте
Отримання відомостей про версію...
Завантаження...
Встановити
Швидке встановлення
Запустити
Помилка
Ця версія несумісна з поточною версією Windows\r\nОновіть систему до версії, новішої за Win 7, і встановіть знову
Ця версія несумісна з 32-розрядною системою, завантажте рекомендовану версію
Перейти до завантаження
Вийти
Якщо змінити шлях встановлення, раніше встановлені дані стануть недоступні. Ви справді хочете змінити шлях?
Порада щодо встановлення
На цьому диску недостатньо місця для встановлення, радимо диск %s. Змінити шлях?
На HDD (диск %s) гра може пригальмовувати. Для кращої продуктивності виберіть SSD (диск %s). Змінити шлях?
Змінити шлях
Залишити
Прийміть угоду
Неправильний шлях до файлу
Недостатньо місця на диску
Виберіть папку
Сповіщення
Зупинити встановлення?
ОК
Скасувати
Огляд
Цю папку не можна використати. Виберіть іншу.
Вибіркове встановлення
Назад
Прочитав(-ла) і приймаю:
Угода користувача
Завантаження
Завантаження
Завантаження завершено
Korvel запуститься сам після завершення встановлення
Встановлення завершено
Встановлення
Головна сторінка
Помилка
Не вдалося завантажити. Перевірте підключення до мережі й повторіть спробу.
Відкрити сайт
Встановлення ще триває. Ви справді хочете вийти?
Відхилити
Прийняти
Так
Ні
Я прочитав(-ла) і приймаю угоду користувача
Korvel
Успішно встановлено
Завантажити з сайту
Повільне завантаження? Завантажте інсталятор з нашого сайту
Помилка завантаження. Завантажте інсталятор з нашого сайту
Помилка встановлення. Повторіть спробу.
Помилка завантаження. Повторіть спробу.
Завантажити знову
Не вдалося завантажити ядро емулятора, спробуйте через браузер
Завантажити через браузер
Повільне завантаження? Через браузер буде швидше
Закрити
Приєднуйтеся до спільноти
Згорнути'''
