# Texts of the language table (continued): one line per key in key order.
TEXTS = {}

TEXTS["ru_RU"] = r'''Установщик Korvel
Идёт установка, подождите
Получение сведений о версии...
Загрузка...
Установить
Быстрая установка
Запустить
Ошибка
Эта версия несовместима с текущей версией Windows\r\nОбновите систему до версии новее Win 7 и повторите установку
Эта версия несовместима с 32-разрядной системой, скачайте рекомендуемую версию
Перейти к загрузке
Выход
Если изменить путь установки, ранее установленные данные станут недоступны. Вы действительно хотите изменить путь?
Совет по установке
На этом диске недостаточно места для установки, рекомендуем диск %s. Изменить путь?
На HDD (диск %s) игра может подтормаживать. Для лучшей производительности выберите SSD (диск %s). Изменить путь?
Изменить путь
Оставить
Примите соглашение
Неверный путь к файлу
Недостаточно места на диске
Выберите папку
Уведомление
Прервать установку?
ОК
Отмена
Обзор
Эту папку нельзя использовать. Выберите другую.
Выборочная установка
Назад
Прочитал(а) и принимаю
Пользовательское соглашение
Загрузка
Загрузка
Загрузка завершена
Korvel запустится сам после завершения установки
Установка завершена
Установка
Главная страница
Ошибка
Не удалось загрузить. Проверьте подключение к сети и повторите попытку.
Открыть сайт
Установка ещё идёт. Вы действительно хотите выйти?
Отклонить
Принять
Да
Нет
Я прочитал(а) и принимаю пользовательское соглашение
Korvel
Установка завершена успешно
Скачать с сайта
Медленная загрузка? Скачайте установщик с нашего сайта
Ошибка загрузки. Скачайте установщик с нашего сайта
Ошибка установки. Повторите попытку.
Ошибка загрузки. Повторите попытку.
Загрузить снова
Не удалось загрузить ядро эмулятора, попробуйте через браузер
Скачать через браузер
Медленная загрузка? Через браузер будет быстрее
Закрыть
Присоединяйтесь к сообществу
Свернуть'''

TEXTS["pt_PT"] = r'''Instalador do Korvel
A instalar, aguarde
A obter informações da versão...
A transferir...
Instalar agora
Instalação rápida
Iniciar agora
Erro
Esta versão não é compatível com o sistema Windows atual\r\nAtualize para uma versão superior ao Win 7 e reinstale
Esta versão não é compatível com sistemas de 32 bits. Transfira a versão recomendada
Ir para a transferência
Sair
Se alterar o caminho de instalação, os dados instalados não poderão ser lidos. Tem a certeza de que pretende alterar o caminho?
Sugestões de instalação
Não há espaço suficiente neste disco para a instalação. Recomendamos o disco %s. Pretende alterar o caminho?
Um HDD (disco %s) pode causar quebras de desempenho no jogo. Escolha o SSD (disco %s) para um melhor desempenho. Pretende alterar o caminho?
Alterar caminho
Manter
Aceite o acordo
Caminho de ficheiro inválido
Espaço em disco insuficiente
Selecione o caminho
Aviso
Pretende parar a instalação?
OK
Cancelar
Procurar
Esta pasta não pode ser usada. Escolha outra.
Personalizar
Voltar
Declaro que li e aceito o
Acordo de Utilizador
A transferir
A transferir
Transferência concluída
O Korvel inicia sozinho quando a instalação terminar
Instalação concluída
A instalar
Página inicial
Erro
A transferência falhou. Verifique a ligação à rede e tente novamente.
Visitar a página inicial
A instalação ainda está em curso. Quer mesmo sair?
Recusar
Aceitar
Sim
Não
Li e aceito o Acordo de Utilizador
Korvel
Instalado com sucesso
Transferir do site
Transferência lenta? Obtenha o instalador no nosso site
A transferência falhou. Obtenha o instalador no nosso site
A instalação falhou. Tente novamente.
A transferência falhou. Tente novamente.
Transferir novamente
Falha ao transferir o núcleo do simulador. Tente com o navegador
Transferir com o navegador
Transferência lenta? Transfira mais depressa com o navegador
Fechar
Junte-se à comunidade
Minimizar'''

TEXTS["es_ES"] = r'''Instalador de Korvel
Instalando, espera un momento
Obteniendo información de la versión...
Descargando...
Instalar ahora
Instalación rápida
Iniciar ahora
Error
Esta versión no es compatible con el sistema Windows actual\r\nActualiza a una versión superior a Win 7 y vuelve a instalar
Esta versión no es compatible con sistemas de 32 bits; descarga la versión recomendada
Ir a la descarga
Salir
Si cambias la ruta de instalación, no se podrán leer los datos instalados. ¿Seguro que quieres cambiar la ruta?
Consejos de instalación
No hay espacio suficiente en este disco para la instalación. Se recomienda usar el disco %s. ¿Quieres cambiar la ruta?
Un HDD (disco %s) puede provocar tirones en el juego. Elige el SSD (disco %s) para un mejor rendimiento. ¿Quieres cambiar la ruta?
Cambiar ruta
Mantener
Acepta el acuerdo
Ruta de archivo no válida
Espacio en disco insuficiente
Selecciona la ruta
Aviso
¿Quieres detener la instalación?
Aceptar
Cancelar
Examinar
No se puede usar esta carpeta. Elige otra.
Personalizar
Volver
He leído y acepto el
Acuerdo de usuario
Descargando
Descargando
Descarga completada
Korvel se iniciará solo al terminar la instalación
Instalación completada
Instalando
Página principal
Error
Error en la descarga. Comprueba la conexión de red e inténtalo de nuevo.
Ir a la página principal
La instalación sigue en curso. ¿Seguro que quieres salir?
Rechazar
Aceptar
Sí
No
He leído y acepto el Acuerdo de usuario
Korvel
Instalación correcta
Descargar desde el sitio web
¿Descarga lenta? Consigue el instalador en nuestro sitio web
Error en la descarga. Consigue el instalador en nuestro sitio web
Error en la instalación. Inténtalo de nuevo.
Error en la descarga. Inténtalo de nuevo.
Volver a descargar
No se pudo descargar el núcleo del simulador; prueba con el navegador
Descargar con el navegador
¿Descarga lenta? Descarga más rápido con el navegador
Cerrar
Únete a la comunidad
Minimizar'''

TEXTS["ar_IL"] = r'''مثبّت Korvel
جارٍ التثبيت، يرجى الانتظار
جارٍ جلب معلومات الإصدار...
جارٍ التنزيل...
تثبيت الآن
تثبيت سريع
تشغيل الآن
خطأ
هذا الإصدار غير متوافق مع نظام Windows الحالي\r\nيرجى الترقية إلى إصدار أحدث من Win 7 ثم إعادة التثبيت
هذا الإصدار غير متوافق مع نظام 32 بت، يرجى تنزيل الإصدار الموصى به
الانتقال إلى التنزيل
خروج
لن تتمكن من قراءة البيانات المثبتة إذا غيّرت مسار التثبيت، هل أنت متأكد من رغبتك في تغيير المسار؟
تلميحات التثبيت
لا توجد مساحة كافية على هذا القرص للتثبيت، يُنصح باستخدام القرص %s، هل تريد تغيير المسار؟
قد يتسبب القرص الصلب HDD (القرص %s) في تقطّع اللعبة، يرجى اختيار SSD (القرص %s) لأداء أفضل، هل تريد تغيير المسار؟
تغيير المسار
إبقاء المسار
يرجى قبول الاتفاقية
مسار الملف غير صحيح
مساحة القرص غير كافية
يرجى اختيار مسار الملف
تنبيه
هل تريد إيقاف التثبيت؟
موافق
إلغاء
استعراض
لا يمكن استخدام هذا المجلد، يرجى اختيار مجلد آخر
تثبيت مخصّص
رجوع
قرأت ووافقت على
اتفاقية المستخدم
جارٍ التنزيل
جارٍ التنزيل
اكتمل التنزيل
سيبدأ Korvel تلقائيًا عند اكتمال التثبيت
اكتمل التثبيت
جارٍ التثبيت
الصفحة الرئيسية
خطأ
فشل التنزيل. يرجى التحقق من اتصال الشبكة والمحاولة مرة أخرى.
زيارة الصفحة الرئيسية
التثبيت ما زال جاريًا. هل تريد الخروج فعلًا؟
رفض
قبول
نعم
لا
قرأت اتفاقية المستخدم وأوافق عليها
Korvel
تم التثبيت بنجاح
التنزيل من الموقع
التنزيل بطيء؟ احصل على المثبّت من موقعنا
فشل التنزيل. احصل على المثبّت من موقعنا
فشل التثبيت. يرجى المحاولة مرة أخرى.
فشل التنزيل. يرجى المحاولة مرة أخرى.
إعادة التنزيل
فشل تنزيل نواة المحاكي، يرجى المحاولة عبر المتصفح
التنزيل عبر المتصفح
التنزيل بطيء؟ نزّل بسرعة أكبر عبر المتصفح
إغلاق
انضم إلى مجتمعنا
تصغير'''

TEXTS["tr_TR"] = r'''Korvel Yükleyici
Yükleniyor, lütfen bekleyin
Sürüm bilgisi alınıyor...
İndiriliyor...
Şimdi yükle
Hızlı yükle
Şimdi başlat
Hata
Bu sürüm mevcut Windows sistemiyle uyumlu değil\r\nLütfen Win 7'den yeni bir sürüme güncelleyip yeniden yükleyin
Bu sürüm 32 bit sistemle uyumlu değil, lütfen önerilen sürümü indirin
İndirmeye git
Çıkış
Yükleme yolunu değiştirirseniz yüklü veriler okunamaz. Yolu değiştirmek istediğinizden emin misiniz?
Yükleme ipuçları
Bu diskte yükleme için yeterli alan yok, %s diskini kullanmanız önerilir. Yolu değiştirmek ister misiniz?
HDD (%s diski) oyunda takılmalara yol açabilir, daha iyi performans için SSD'yi (%s diski) seçin. Yolu değiştirmek ister misiniz?
Yolu değiştir
Değiştirme
Lütfen sözleşmeyi kabul edin
Dosya yolu hatalı
Disk alanı yetersiz
Lütfen dosya yolunu seçin
Bilgi
Yüklemeyi durdurmak istiyor musunuz?
Tamam
İptal
Gözat
Bu klasör kullanılamıyor. Lütfen başka bir klasör seçin.
Özel yükleme
Geri
Okudum, kabul ediyorum:
Kullanıcı Sözleşmesi
İndiriliyor
İndiriliyor
İndirme tamamlandı
Yükleme bitince Korvel kendiliğinden başlar
Yükleme tamamlandı
Yükleniyor:
Ana sayfa
Hata
İndirme başarısız oldu. Ağ bağlantınızı kontrol edip tekrar deneyin.
Ana sayfayı ziyaret et
Yükleme hâlâ sürüyor. Gerçekten çıkmak istiyor musunuz?
Reddet
Kabul et
Evet
Hayır
Kullanıcı Sözleşmesini okudum ve kabul ediyorum
Korvel
Başarıyla yüklendi
Web sitesinden indir
İndirme yavaş mı? Yükleyiciyi web sitemizden alın
İndirme başarısız oldu. Yükleyiciyi web sitemizden alın
Yükleme başarısız oldu. Lütfen tekrar deneyin.
İndirme başarısız oldu. Lütfen tekrar deneyin.
Yeniden indir
Emülatör çekirdeği indirilemedi, lütfen tarayıcıyla deneyin
Tarayıcıyla indir
İndirme yavaş mı? Tarayıcıyla daha hızlı indirin
Kapat
Topluluğumuza katılın
Simge durumuna küçült'''
